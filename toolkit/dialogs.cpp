/*
 * Asks the user through Qt's message boxes, file dialogs and input line, and hands back plain
 * results. Callers reach the dialogs through dialogs(), which returns whatever the single service
 * object holds at that moment: the Qt versions, or a replacement given to setDialogs(). The calls
 * are modal and return only once the user has answered. Cancelling shows in the result: an empty
 * name, no value, false or Cancel.
 */
#include "dialogs.h"

#include "replaceable.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {

// Qt's folder dialog, which may also take the name of a folder still to be
// made: Qt's own refuses one as not found.
class FolderDialog final : public QFileDialog
{
public:
    FolderDialog(QWidget *parent, const QString &caption, const QString &startFolder, bool mayCreate)
        : QFileDialog(parent, caption, startFolder)
        , m_mayCreate(mayCreate)
    {
        setFileMode(QFileDialog::Directory);
        // Qt's own dialog on every desktop: only its accept() can be taught.
        setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    }

    // Makes the missing folder first and then lets Qt accept it as an existing one.
    void accept() override
    {
        // value(0) gives an empty string when nothing is selected, where an index would be out of
        // range.
        const QString chosen = selectedFiles().value(0);
        const QFileInfo info(chosen);
        // mkdir() stands last so that it runs only when all other conditions hold. It makes a
        // single level: "/a/neu" is created if "/a" exists, while "/a/b/neu" without "/a/b" skips
        // this branch and is left to Qt.
        if (m_mayCreate && !chosen.isEmpty() && !info.exists() && QFileInfo(info.absolutePath()).isDir()
            && !QDir().mkdir(chosen)) {
            QMessageBox::warning(this, windowTitle(),
                                 QCoreApplication::translate("FolderDialog",
                                                             "Der Ordner „%1“ kann nicht angelegt werden.")
                                     .arg(QDir::toNativeSeparators(chosen)));
            // Without the base call the dialog stays open, and another name can be tried.
            return;
        }
        QFileDialog::accept();
    }

private:
    bool m_mayCreate;
};

class WidgetDialogs final : public Dialogs
{
public:
    void showMessage(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text,
                        QMessageBox::Ok, parent);
        box.exec();
    }

    // Enter means yes; Escape and the close box count as no, so anything but a press of yes gives
    // false.
    bool confirm(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Dialogs", "Bestätigung"), text,
            QMessageBox::NoButton, parent);
        QPushButton *yes = box.addButton(QCoreApplication::translate("Dialogs", "&Ja"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QCoreApplication::translate("Dialogs", "&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        // The buttons are the box's own additions, so the clicked pointer is compared; the result
        // of exec() is no standard button code for them.
        return box.clickedButton() == yes;
    }

    Answer askYesNoCancel(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                        QMessageBox::NoButton, parent);
        QPushButton *yes = box.addButton(QCoreApplication::translate("Dialogs", "&Ja"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QCoreApplication::translate("Dialogs", "&Nein"), QMessageBox::NoRole);
        QPushButton *cancel
            = box.addButton(QCoreApplication::translate("Dialogs", "Abbrechen"), QMessageBox::RejectRole);
        // Escape is tied to the cancel button, not to no: closing the box must not pass for an
        // answer.
        box.setDefaultButton(yes);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == yes)
            return Answer::Yes;
        if (box.clickedButton() == no)
            return Answer::No;
        // Whatever is neither yes nor no ends here, so a box closed in any other way also cancels.
        return Answer::Cancel;
    }

    QString openFileName(QWidget *parent, const QString &filter) override
    {
        // ReadOnly keeps the user from renaming, deleting or creating files inside Qt's dialog
        // while choosing one.
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter, nullptr,
                                            QFileDialog::ReadOnly);
    }

    QString folderName(QWidget *parent, const QString &caption, const QString &startFolder,
                       bool mayCreate) override
    {
        FolderDialog dialog(parent, caption, startFolder, mayCreate);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // Read only after acceptance, when a newly typed folder has already been made.
        return dialog.selectedFiles().value(0);
    }

    QString saveFileName(QWidget *parent, const QString &filter, const QString &proposal) override
    {
        return QFileDialog::getSaveFileName(parent, QString(), proposal, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }

    std::optional<QString> askText(QWidget *parent, const QString &question, const QString &proposal) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, QApplication::applicationName(), question,
                                                   QLineEdit::Normal, proposal, &ok);
        // The flag, not the text, tells of cancelling: an empty line confirmed with OK comes back
        // as an empty string, not as nullopt.
        if (!ok)
            return std::nullopt;
        return text;
    }

    bool runDialog(QDialog &dialog) override { return dialog.exec() == QDialog::Accepted; }
};

// A static inside the function is built on first use, so it is ready even if called while other
// globals are still being set up.
Replaceable<Dialogs, WidgetDialogs> &service()
{
    static Replaceable<Dialogs, WidgetDialogs> service;
    return service;
}

} // namespace

// Ask anew for each use: a reference kept from before a setDialogs() call may still lead to the
// earlier dialogs.
Dialogs &dialogs()
{
    return service().current();
}

// The replacement must live until another call takes it out again, since only its address is
// handed over.
void setDialogs(Dialogs *replacement)
{
    service().replace(replacement);
}

} // namespace toolkit
