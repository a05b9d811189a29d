#pragma once

#include "dialogs.h"

#include <QStringList>

#include <deque>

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

    std::deque<bool> confirmAnswers;
    std::deque<Answer> yesNoCancelAnswers;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;

    QStringList messages;
    QStringList questions; // both kinds of question, in the order asked
    QStringList filters;
    QStringList saveProposals;
};
