// The man pages are made from the programs' --help texts: the text is read
// into its parts as written, roff's command characters are escaped, and the
// English part, from the translation, lists the same switches and entries as
// the German help.
#include "manpage.h"
#include "pages.h"
#include "uko.h"
#include "zoppel.h"

#include <gtest/gtest.h>

namespace {

using manpage::parseHelp;

// The strings are UTF-8 bytes, so the table can hold umlauts; the test decodes `help` with
// fromUtf8 before parsing it.
struct ParseCase {
    const char *name;
    const char *help;
    // Each entry as "SECTION|TERM|TEXT".
    std::vector<const char *> entries;
};

// An empty SECTION stands for text outside any headed section, an empty TERM for a paragraph. Two
// or more spaces end a term, so "F11, Alt+Eingabe" stays whole with its single spaces. "Die Tasten
// lassen sich ändern." has no such gap and no deeper text below it, as "/Test DATEI" has, and so
// is a paragraph. "UKO, der Editor:" ends in a colon but is expected to open no section; its text
// goes on unindented in the next line.
const ParseCase kParseCases[] = {
    {"TermAndTextOnOneLine", "Optionen:\n  --version       zeigt die Version\n",
        {"Optionen|--version|zeigt die Version"}},
    {"TextGoesOnBelow", "Optionen:\n  --scale N       vergrößert alles\n                  um den Faktor N\n",
        {"Optionen|--scale N|vergrößert alles um den Faktor N"}},
    {"TermAloneWithTextBelow", "Optionen:\n  /Test DATEI\n                  spielt DATEI\n                  sofort\n",
        {"Optionen|/Test DATEI|spielt DATEI sofort"}},
    {"TermWithSingleSpaces", "Tasten:\n  F11, Alt+Eingabe  Vollbild und zurück\n",
        {"Tasten|F11, Alt+Eingabe|Vollbild und zurück"}},
    {"IndentedParagraph", "Tasten:\n  P               Pause\n  Die Tasten lassen sich ändern.\n",
        {"Tasten|P|Pause", "Tasten||Die Tasten lassen sich ändern."}},
    {"DescriptionOverTwoLines", "Aufruf: uko [Optionen]\n\nUKO, der Editor:\nnein, kein Abschnitt\n",
        {"||UKO, der Editor: nein, kein Abschnitt"}},
    {"ParagraphsApart", "Eins.\n\nZwei.\n", {"||Eins.", "||Zwei."}},
};

class ParseHelp : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseHelp, ReadsSectionsTermsAndTexts)
{
    const ParseCase &c = GetParam();
    std::vector<std::string> found;
    // One flat list compares headings, terms, texts and their order at once; a section without
    // entries leaves no trace in it.
    for (const manpage::Section &section : parseHelp(QString::fromUtf8(c.help)).sections)
        for (const manpage::Entry &entry : section.entries)
            found.push_back((section.heading + '|' + entry.term + '|' + entry.text).toStdString());
    std::vector<std::string> expected(c.entries.begin(), c.entries.end());
    EXPECT_EQ(found, expected);
}

// The case names become parts of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ManPage, ParseHelp, ::testing::ValuesIn(kParseCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ManPage, ReadsTheSynopsisApartFromTheSections)
{
    const manpage::HelpText help
        = parseHelp(QStringLiteral("Aufruf: zoppel [Optionen]\n\nText.\n\nTasten:\n  P  Pause\n"));
    EXPECT_EQ(help.synopsis, QStringLiteral("zoppel [Optionen]"));
    // Index 0 is the section without a heading that holds "Text.", so "Tasten" comes second.
    ASSERT_EQ(help.sections.size(), 2u);
    EXPECT_EQ(help.sections[1].heading, QStringLiteral("Tasten"));
}

TEST(ManPage, EscapesWhatRoffReadsAsCommands)
{
    // roff takes a dot or an apostrophe for a command only at the start of a line: there \& goes
    // in front, while the dot in "mitten . drin" stays bare.
    EXPECT_EQ(manpage::roffText(QStringLiteral(".lei-Datei")), QStringLiteral("\\&.lei\\-Datei"));
    EXPECT_EQ(manpage::roffText(QStringLiteral("'Zitat'")), QStringLiteral("\\&'Zitat'"));
    EXPECT_EQ(manpage::roffText(QStringLiteral("a\\b")), QStringLiteral("a\\eb"));
    EXPECT_EQ(manpage::roffText(QStringLiteral("mitten . drin")), QStringLiteral("mitten . drin"));
}

// The help is kept as a function, not as a text, because inEnglish() is handed the function
// itself.
struct PageCase {
    const char *name;
    QString (*help)();
    manpage::ProgramPage (*page)();
};

const PageCase kPages[] = {{"Zoppel", zoppel::help, manpage::gamePage}, {"UKO", uko::help, manpage::editorPage}};

class EnglishPart : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(EnglishPart, TellsWhatTheGermanHelpTells)
{
    const QString englishHelp = manpage::inEnglish(GetParam().help);
    ASSERT_FALSE(englishHelp.isEmpty()) << "no English translation";
    const manpage::HelpText german = parseHelp(GetParam().help());
    const manpage::HelpText english = parseHelp(englishHelp);
    // Equal synopses would mean that the German text came back; the next check keeps two empty
    // lists of switches from passing as equal.
    EXPECT_NE(english.synopsis, german.synopsis);
    EXPECT_FALSE(manpage::switches(german).isEmpty());
    EXPECT_EQ(manpage::switches(english), manpage::switches(german));
    ASSERT_EQ(english.sections.size(), german.sections.size());
    for (std::size_t i = 0; i < german.sections.size(); ++i)
        EXPECT_EQ(english.sections[i].entries.size(), german.sections[i].entries.size())
            << "section " << german.sections[i].heading.toStdString();
}

TEST_P(EnglishPart, PageHasEveryPart)
{
    const manpage::ProgramPage page = GetParam().page();
    const QString roff = manpage::manPage(
        page.german, GetParam().help(), page.english, manpage::inEnglish(GetParam().help), QStringLiteral("9.9"));
    for (const char *part : {".SH NAME\n", ".SH ÜBERSICHT\n", ".SH BESCHREIBUNG\n", ".SH OPTIONEN\n", ".SH DATEIEN\n",
             ".SH \"SIEHE AUCH\"\n", ".SH ENGLISH\n", ".SS Options\n", " 9.9\""})
        EXPECT_TRUE(roff.contains(QString::fromUtf8(part))) << part;
    // groff's preconv looks for this encoding mark only in the first two lines, so it has to open
    // the page.
    EXPECT_TRUE(roff.startsWith(QStringLiteral(".\\\" -*- coding: UTF-8 -*-\n")));
}

INSTANTIATE_TEST_SUITE_P(
    ManPage, EnglishPart, ::testing::ValuesIn(kPages), [](const auto &info) { return std::string(info.param.name); });

} // namespace
