/*
 * Checks that a choice in the language menu reaches the settings file, is announced for the next
 * start, and is not marked when the file cannot be written. The fixture redirects the settings to
 * a temporary file before a test builds its menu, and the scripted dialogs record the messages.
 */
#include "gamesettings.h"
#include "languagemenu.h"
#include "scripteddialogs.h"
#include "settingsfile.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The menu writes into a settings file of a temporary folder, never the
// designer's own, and keeps what else the file says.
class LanguageMenuTest : public ::testing::Test
{
protected:
    LanguageMenuTest() { useSettingsFile(path()); }
    // The empty path ends the redirection, so later tests do not use a file whose folder is about
    // to be deleted.
    ~LanguageMenuTest() override { useSettingsFile(QString()); }

    QString path() const { return dir.filePath(QStringLiteral("Zoppel.conf")); }

    QByteArray text() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
};

TEST_F(LanguageMenuTest, AChoiceIsKeptForTheNextStartBesideTheOtherSettings)
{
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; mine\n[Spiel]\nTon=false\n");
    file.close();

    LanguageMenu menu;
    ASSERT_EQ(menu.choices().size(), 3);
    EXPECT_TRUE(menu.choices().at(0)->isChecked());
    menu.choices().at(2)->trigger();
    EXPECT_EQ(SettingsFile(path()).languageChoice(), toolkit::LanguageChoice::English);
    EXPECT_TRUE(text().startsWith("; mine\n[Spiel]\nTon=false\n")) << text().toStdString();
    EXPECT_EQ(dialogs.messages, QStringList {QStringLiteral("Die Sprache wechselt beim nächsten Start.")});
    // Shown again, the menu marks what the file says.
    LanguageMenu again;
    EXPECT_TRUE(again.choices().at(2)->isChecked());
}

TEST_F(LanguageMenuTest, AFileThatCannotBeWrittenIsNamedAndTheChoiceStays)
{
    // A folder now occupies the settings file's own path, so opening that path for writing fails.
    ASSERT_TRUE(QDir().mkpath(path()));
    LanguageMenu menu;
    menu.choices().at(1)->trigger();
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("Einstellungen")))
        << dialogs.messages.last().toStdString();
    // The mark is back on the first entry, although the second was triggered.
    EXPECT_TRUE(menu.choices().at(0)->isChecked());
}

} // namespace
