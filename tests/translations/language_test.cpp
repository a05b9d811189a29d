/*
 * Checks how the language is chosen and how the choice is kept. A table of environments goes
 * through wantedLanguages(), whose list chooseLanguage() turns into German or English. The second
 * half writes settings files in a temporary directory and reads them back through SettingsFile,
 * both with the full load() and with languageChoice(), which fetches the language alone.
 */
#include "gamesettings.h"
#include "language.h"
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

using toolkit::Language;
using toolkit::LanguageChoice;

// One desktop and the language it should lead to. A variable missing from the map counts as not
// set.
struct EnvironmentCase {
    const char *name;
    std::map<std::string, QString> environment;
    Language expected;
};

// Taken together the rows fix the order: LANGUAGE first, unless the locale is C, then LC_ALL,
// LC_MESSAGES and LANG. With "fr:en:de" French is passed over for want of a translation and
// English wins, although German is also listed. When nothing fits, German is spoken.
const EnvironmentCase kEnvironmentCases[] = {
    {"Unset", {}, Language::German},
    {"PlainC", {{"LANG", "C.UTF-8"}}, Language::German},
    {"Posix", {{"LC_ALL", "POSIX"}}, Language::German},
    // gettext reads no LANGUAGE under a C locale, and neither do we.
    {"LanguageListUnderC", {{"LANG", "C"}, {"LANGUAGE", "en"}}, Language::German},
    {"English", {{"LANG", "en_US.UTF-8"}}, Language::English},
    {"BritishWithModifier", {{"LANG", "en_GB.ISO-8859-15@euro"}}, Language::English},
    {"German", {{"LANG", "de_DE.UTF-8"}}, Language::German},
    {"Swiss", {{"LANG", "de_CH.UTF-8"}}, Language::German},
    {"NoTranslation", {{"LANG", "fr_FR.UTF-8"}}, Language::German},
    {"FirstWithATranslationCounts", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:en:de"}}, Language::English},
    {"LanguageListBeforeLocale", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, Language::German},
    {"AllBeforeMessagesBeforeLang",
     {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}, {"LC_ALL", "en_IE.UTF-8"}},
     Language::English},
    {"MessagesBeforeLang", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, Language::German},
    {"EmptyLanguageEntries", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "::"}}, Language::English},
};

class DesktopLanguage : public ::testing::TestWithParam<EnvironmentCase>
{
};

TEST_P(DesktopLanguage, TheFirstWantedLanguageWithATranslationIsSpoken)
{
    const EnvironmentCase &c = GetParam();
    // Stands in for the process environment, so the cases neither depend on the machine's own
    // variables nor change them. The lambda refers to the case and must not outlive it.
    const auto environment = [&c](const char *name) {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? QString() : found->second;
    };
    const QStringList wanted = toolkit::wantedLanguages(environment);
    EXPECT_EQ(toolkit::chooseLanguage(LanguageChoice::Automatic, wanted), c.expected)
        << wanted.join(QLatin1Char(':')).toStdString();
    // A language chosen by hand holds whatever the desktop wants.
    EXPECT_EQ(toolkit::chooseLanguage(LanguageChoice::German, wanted), Language::German);
    EXPECT_EQ(toolkit::chooseLanguage(LanguageChoice::English, wanted), Language::English);
}

INSTANTIATE_TEST_SUITE_P(Environments, DesktopLanguage, ::testing::ValuesIn(kEnvironmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

class LanguageSetting : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("Zoppel.conf")); }

    // Opening for writing empties the file, so a second call in one test replaces the earlier text
    // completely.
    void writeText(const QByteArray &text)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
};

TEST_F(LanguageSetting, IsKeptByItsWrittenName)
{
    GameSettings english;
    english.language = LanguageChoice::English;
    ASSERT_EQ(SettingsFile(path()).save(GameSettings(), english), std::nullopt);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks at the text on disk, as saving and loading alone would agree on any spelling, even one
    // that existing files do not use.
    EXPECT_TRUE(file.readAll().contains("Sprache=English"));
    EXPECT_EQ(SettingsFile(path()).load().settings.language, LanguageChoice::English);
    // The two ways of reading must not drift apart: the same file gives the same choice through
    // either.
    EXPECT_EQ(SettingsFile(path()).languageChoice(), LanguageChoice::English);

    // As a person might type it: lower case, and spaces around the value, still mean German.
    writeText("[Spiel]\nSprache = deutsch \n");
    EXPECT_EQ(SettingsFile(path()).languageChoice(), LanguageChoice::German);
}

// A bad entry costs only itself. The language falls back to Automatic, while the sound setting
// after it is still taken over, and exactly one problem is reported.
TEST_F(LanguageSetting, AnUnknownValueIsNamedAndTheDesktopDecides)
{
    writeText("[Spiel]\nSprache=Klingonisch\nTon=false\n");
    const LoadedSettings loaded = SettingsFile(path()).load();
    EXPECT_EQ(loaded.settings.language, LanguageChoice::Automatic);
    EXPECT_FALSE(loaded.settings.sound);
    ASSERT_EQ(loaded.problems.size(), 1);
    EXPECT_TRUE(loaded.problems.first().contains(QStringLiteral("Sprache"))) << loaded.problems.first().toStdString();
}

// The language is read before the game has a window to tell of a damaged
// file, so that read must leave the file where load() finds it.
TEST_F(LanguageSetting, ReadingTheChoiceLeavesADamagedFileAlone)
{
    writeText(QByteArray("[Spiel]\nSprache=English\n\0\x01\x02", 20));
    EXPECT_EQ(SettingsFile(path()).languageChoice(), LanguageChoice::Automatic);
    EXPECT_TRUE(QFile::exists(path()));
    // The listing must hold this one name, which rules out both a renamed file and a copy set
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Zoppel.conf")});
}

} // namespace
