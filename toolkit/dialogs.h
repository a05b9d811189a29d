#pragma once

#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace toolkit {

// The message boxes and file dialogs of both programs, behind one small
// interface so that tests answer them without a person.
class Dialogs
{
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;

    // A modal message with an OK button, captioned with the application's name.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // The Yes/No question box captioned "Bestätigung"; true for "&Ja".
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // A question with "&Ja", "&Nein" and "Abbrechen", captioned with the
    // application's name; Escape and the close box mean "Abbrechen".
    virtual Answer askYesNoCancel(QWidget *parent, const QString &text) = 0;
    // Open and save dialogs; `filter` uses Qt's form ("Level-Datein (*.lei);;Alle Dateien (*)").
    // An empty result means the user cancelled. `proposal` is the file name offered first.
    // The save dialog does not ask about replacing a file: the caller, who may
    // still complete the name, asks about the name it really writes.
    virtual QString openFileName(QWidget *parent, const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &filter, const QString &proposal) = 0;
    // A folder chosen, headed `caption`, the dialog starting in `startFolder`;
    // empty when the user cancelled. With `mayCreate` the name of a folder
    // that does not exist yet may be typed, and the folder is made.
    virtual QString folderName(QWidget *parent, const QString &caption, const QString &startFolder,
                               bool mayCreate) = 0;
    // A line of text asked for, with `proposal` offered; nothing when cancelled.
    virtual std::optional<QString> askText(QWidget *parent, const QString &question, const QString &proposal) = 0;
    // Shows a dialog of the program's own modally; true when it was closed with OK.
    virtual bool runDialog(QDialog &dialog) = 0;
};

// The dialogs in use: the real ones unless a test has put its own in place.
Dialogs &dialogs();
// Puts `replacement` in place (not owned); nullptr brings back the real dialogs.
void setDialogs(Dialogs *replacement);

} // namespace toolkit
