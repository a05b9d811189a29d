#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace manpage {

// A program's --help text read into its parts. The text's shape: a line
// "Aufruf: NAME [Optionen]", paragraphs at the left edge, headings at the
// left edge ending in ":", and under them entries indented by two spaces:
// a term, two or more spaces and its description, whose further lines are
// indented deeper; a term alone on its line has its description on the next.
// An indented line with neither is a paragraph of that section.
struct Entry {
    QString term; // empty for a paragraph
    QString text;
};

struct Section {
    QString heading; // without the colon; empty for the text before the first heading
    std::vector<Entry> entries;
};

struct HelpText {
    QString synopsis; // what follows "Aufruf: " (or "Usage: ")
    std::vector<Section> sections;
};

HelpText parseHelp(const QString &help);

// The first word of every term in `help` that starts with "-" or "/": the
// switches ("--record", "-h,"), which the English part must list as the
// German one does.
QStringList switches(const HelpText &help);

// What a page says besides its --help text.
struct PageText {
    QString name; // "zoppel"
    QString summary; // the NAME line's text after "\-"
    QString files; // the DATEIEN section: entries "term\ttext", one a line
    QString seeAlso; // "uko(6)"
};

// The man page of section 6 for the German `german` help and its English
// counterpart `english`: NAME, ÜBERSICHT, BESCHREIBUNG and the help's
// sections in German, DATEIEN and SIEHE AUCH, then a section ENGLISH with
// the English help's sections as subsections.
QString manPage(const PageText &page, const QString &german, const PageText &englishPage, const QString &english,
    const QString &version);

// What `text` gives under the programs' English translation (the resource
// ":/i18n/zoppel_en.qm" linked in with the toolkit), for the English part of
// a page. Needs the application object; empty when there is no translation.
QString inEnglish(const std::function<QString()> &text);

// `text` with the characters that roff reads as commands escaped.
QString roffText(const QString &text);

} // namespace manpage
