#pragma once

#include "dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>

// Dialogs that answer from queues filled by the test and record what was
// shown. A dialog asked with an empty queue is cancelled (or answered "No";
// the three-button question "Abbrechen").
class ScriptedDialogs : public toolkit::Dialogs
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void showMessage(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    Answer askYesNoCancel(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &filter, const QString &proposal) override;
    QString folderName(QWidget *parent, const QString &caption, const QString &startFolder,
                       bool mayCreate) override;
    std::optional<QString> askText(QWidget *parent, const QString &question, const QString &proposal) override;
    // Runs `onDialog` on the dialog while it would be shown; without it the
    // dialog is cancelled.
    bool runDialog(QDialog &dialog) override;

    std::deque<bool> confirmAnswers;
    std::deque<Answer> yesNoCancelAnswers;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<QString> folderAnswers; // an empty queue cancels
    QStringList folderStarts; // where each folder dialog started
    // Answers to askText; an empty queue or a null string cancels.
    std::deque<QString> textAnswers;
    std::function<bool(QDialog &)> onDialog;

    QStringList messages;
    QStringList questions; // both kinds of question, in the order asked
    QStringList filters;
    QStringList saveProposals;
    QStringList textProposals;
};
