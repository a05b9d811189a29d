/*
 * Stands in for the program's dialogs from construction to destruction. The questions first record
 * what they were asked, then take the front of their own answer queue, so answers must be queued
 * before the code under test asks.
 */
#include "scripteddialogs.h"

namespace {

template <typename T>
T takeFront(std::deque<T> &queue, T fallback)
{
    if (queue.empty())
        return fallback;
    // Copied first, since pop_front() destroys the element that front() refers to.
    T value = queue.front();
    queue.pop_front();
    return value;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    toolkit::setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // No earlier object is put back, so after two nested instances neither is installed.
    toolkit::setDialogs(nullptr);
}

void ScriptedDialogs::showMessage(QWidget *, const QString &text)
{
    messages << text;
}

bool ScriptedDialogs::confirm(QWidget *, const QString &text)
{
    questions << text;
    return takeFront(confirmAnswers, false);
}

toolkit::Dialogs::Answer ScriptedDialogs::askYesNoCancel(QWidget *, const QString &text)
{
    questions << text;
    return takeFront(yesNoCancelAnswers, Answer::Cancel);
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &filter)
{
    filters << filter;
    return takeFront(openAnswers, QString());
}

QString ScriptedDialogs::folderName(QWidget *, const QString &, const QString &startFolder, bool)
{
    folderStarts << startFolder;
    return takeFront(folderAnswers, QString());
}

QString ScriptedDialogs::saveFileName(QWidget *, const QString &filter, const QString &proposal)
{
    filters << filter;
    saveProposals << proposal;
    return takeFront(saveAnswers, QString());
}

std::optional<QString> ScriptedDialogs::askText(QWidget *, const QString &question, const QString &proposal)
{
    questions << question;
    textProposals << proposal;
    const QString answer = takeFront(textAnswers, QString());
    // An answer that is empty but not null is passed on as an empty text.
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

bool ScriptedDialogs::runDialog(QDialog &dialog)
{
    // Calling an empty std::function would throw.
    return onDialog ? onDialog(dialog) : false;
}
