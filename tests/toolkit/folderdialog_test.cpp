// The folder dialog takes the name of a folder still to be made, and makes it.
#include "dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Types `name` into the folder dialog once it is up and chooses it; anything
// still open a moment later (a box refusing the name) is turned away.
void typeIntoFolderDialog(const QString &name)
{
    QTimer::singleShot(0, qApp, [name] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        QTimer::singleShot(500, qApp, [] {
            while (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                open->reject();
        });
        QMetaObject::invokeMethod(dialog, &QDialog::accept);
    });
}

TEST(FolderDialog, ANewFoldersNameTypedMakesIt)
{
    const QTemporaryDir start;
    typeIntoFolderDialog(QStringLiteral("neu"));
    const QString chosen = toolkit::dialogs().folderName(nullptr, QStringLiteral("Ordner"), start.path(), true);
    EXPECT_EQ(QDir(chosen).canonicalPath(), QDir(start.filePath(QStringLiteral("neu"))).canonicalPath());
    EXPECT_TRUE(QFileInfo(start.filePath(QStringLiteral("neu"))).isDir());
}

TEST(FolderDialog, OnlyWhereAskedTo)
{
    const QTemporaryDir start;
    typeIntoFolderDialog(QStringLiteral("neu"));
    EXPECT_EQ(toolkit::dialogs().folderName(nullptr, QStringLiteral("Ordner"), start.path(), false), QString());
    EXPECT_FALSE(QFileInfo::exists(start.filePath(QStringLiteral("neu"))));
}

} // namespace
