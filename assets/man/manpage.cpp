/*
 * Turns a program's --help text into a roff man page. parseHelp reads the text line by line into
 * sections of entries, and manPage parses the German and the English text separately and writes
 * both into one string, the German one first. The text before the first heading becomes the
 * description, the headed sections follow it, and the file list comes from PageText instead.
 * Parsed text stays unescaped until it is written, when roffText is applied once to each piece;
 * escaping earlier as well would double the backslashes.
 */
#include "manpage.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

namespace manpage {

namespace {

// Capture 1 is the term and capture 2 the description, which may be missing. Single spaces belong
// to the term: "  -h, --help   Hilfe" gives "-h, --help" and "Hilfe". A line indented by more than
// two spaces does not match.
const QRegularExpression &entryPattern()
{
    // "  term   text": a term without a double space, then two or more spaces.
    static const QRegularExpression pattern(QStringLiteral("^  (\\S(?:\\S| (?! ))*)(?: {2,}(\\S.*))?$"));
    return pattern;
}

// Four spaces are the least indent of a further line; with two or three the line is read as an
// entry or a paragraph of its own.
bool isContinuation(const QString &line)
{
    return line.startsWith(QLatin1String("    ")) && !line.trimmed().isEmpty();
}

// The synopsis of a line "Aufruf: zoppel [Optionen]" (or "Usage: ...").
bool takeUsage(const QString &line, QString *synopsis)
{
    for (const QLatin1String usage : {QLatin1String("Aufruf: "), QLatin1String("Usage: ")}) {
        if (line.startsWith(usage)) {
            *synopsis = line.mid(usage.size());
            return true;
        }
    }
    return false;
}

void append(QString &text, const QString &more)
{
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += more;
}

} // namespace

HelpText parseHelp(const QString &help)
{
    HelpText parsed;
    // The section without a heading exists from the start, even for an empty text, so back() here
    // and front() in writeDescription have something to return.
    parsed.sections.push_back({});
    const QStringList lines = help.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        Section &section = parsed.sections.back();
        if (line.trimmed().isEmpty())
            continue;
        if (!line.startsWith(QLatin1Char(' '))) {
            // The first usage line alone gives the synopsis; a later one is kept as ordinary text.
            if (parsed.synopsis.isEmpty() && takeUsage(line, &parsed.synopsis))
                continue;
            // A colon at the end is not enough for a heading: without an indented line directly
            // below, the line stays a paragraph.
            if (line.endsWith(QLatin1Char(':')) && i + 1 < lines.size()
                && lines.at(i + 1).startsWith(QLatin1String("  "))) {
                // This may move the sections in memory and leave `section` dangling, so the loop
                // must go on to the next line without using it again.
                parsed.sections.push_back({line.chopped(1), {}});
            } else if (!section.entries.empty() && section.entries.back().term.isEmpty()
                && !lines.at(i - 1).trimmed().isEmpty()) {
                // Joins the wrapped lines of a paragraph with a space. An entry already exists
                // here, so there is a line before this one to look at; had it been blank, a new
                // paragraph would start.
                append(section.entries.back().text, line.trimmed());
            } else {
                section.entries.push_back({{}, line.trimmed()});
            }
            continue;
        }
        // Must come before the pattern, which would turn the line into a paragraph. Blank lines
        // leave the last entry open, so a deeper line after one still joins it.
        if (isContinuation(line) && !section.entries.empty()) {
            append(section.entries.back().text, line.trimmed());
            continue;
        }
        const QRegularExpressionMatch match = entryPattern().match(line);
        // A term alone on its line is stored with an empty text, which the next round fills
        // through append without a leading space.
        const bool describedBelow = i + 1 < lines.size() && isContinuation(lines.at(i + 1));
        if (match.hasMatch() && (match.hasCaptured(2) || describedBelow))
            section.entries.push_back({match.captured(1), match.captured(2)});
        else
            section.entries.push_back({{}, line.trimmed()});
    }
    return parsed;
}

QStringList switches(const HelpText &help)
{
    QStringList found;
    for (const Section &section : help.sections)
        for (const Entry &entry : section.entries)
            if (entry.term.startsWith(QLatin1Char('-')) || entry.term.startsWith(QLatin1Char('/')))
                found << entry.term.section(QLatin1Char(' '), 0, 0);
    return found;
}

QString inEnglish(const std::function<QString()> &text)
{
    QTranslator english;
    if (!english.load(QStringLiteral(":/i18n/zoppel_en.qm")) || !QCoreApplication::installTranslator(&english))
        return {};
    // The text has to be built while the translator is installed; it is removed again so that
    // later calls give the German text.
    const QString translated = text();
    QCoreApplication::removeTranslator(&english);
    return translated;
}

QString roffText(const QString &text)
{
    QString escaped = text;
    // Backslashes go first, or those added for the hyphens would be escaped too: "a\b-c" becomes
    // "a\eb\-c".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    escaped.replace(QLatin1Char('-'), QLatin1String("\\-"));
    // A dot or an apostrophe at the start of a line marks a roff request; the zero-width "\&"
    // before it makes it plain text.
    if (escaped.startsWith(QLatin1Char('.')) || escaped.startsWith(QLatin1Char('\'')))
        escaped.prepend(QLatin1String("\\&"));
    return escaped;
}

namespace {

// The help's sections after its description, each under a heading: ".SH"
// in capitals for the German page, ".SS" as written for the English part.
void writeSections(QTextStream &out, const HelpText &help, bool topLevel)
{
    for (const Section &section : help.sections) {
        // The section without a heading is left to writeDescription; a heading with no entries is
        // dropped.
        if (section.entries.empty() || section.heading.isEmpty())
            continue;
        if (topLevel)
            out << ".SH " << roffText(section.heading.toUpper()) << '\n';
        else
            out << ".SS " << roffText(section.heading) << '\n';
        for (const Entry &entry : section.entries) {
            if (entry.term.isEmpty()) {
                out << ".PP\n" << roffText(entry.text) << '\n';
            } else {
                // The line after .TP is the tag and what follows is its indented body, so term and
                // text need lines of their own.
                out << ".TP\n.B " << roffText(entry.term) << '\n' << roffText(entry.text) << '\n';
            }
        }
    }
}

void writeDescription(QTextStream &out, const HelpText &help)
{
    for (const Entry &entry : help.sections.front().entries)
        out << ".PP\n" << roffText(entry.text) << '\n';
}

void writeFiles(QTextStream &out, const QString &files)
{
    for (const QString &line : files.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // The term ends at the first tab; any further tab stays in the text.
        const QString term = line.section(QLatin1Char('\t'), 0, 0);
        out << ".TP\n.I " << roffText(term) << '\n' << roffText(line.section(QLatin1Char('\t'), 1)) << '\n';
    }
}

} // namespace

QString manPage(const PageText &page, const QString &german, const PageText &englishPage, const QString &english,
    const QString &version)
{
    const HelpText de = parseHelp(german);
    const HelpText en = parseHelp(english);
    QString roff;
    QTextStream out(&roff);
    out << ".\\\" -*- coding: UTF-8 -*-\n"
        << ".\\\" Made from the program's --help text at build time; edit that, not this.\n"
        << ".TH " << page.name.toUpper() << " 6 \"\" \"" << roffText(page.name) << ' ' << version << "\" \"Spiele\"\n"
        << ".SH NAME\n"
        << roffText(page.name) << " \\- " << roffText(page.summary) << '\n'
        << ".SH ÜBERSICHT\n.B " << roffText(page.name) << '\n'
        << roffText(de.synopsis.section(QLatin1Char(' '), 1)) << '\n'
        << ".SH BESCHREIBUNG\n";
    writeDescription(out, de);
    writeSections(out, de, true);
    out << ".SH DATEIEN\n";
    writeFiles(out, page.files);
    out << ".SH \"SIEHE AUCH\"\n" << roffText(page.seeAlso) << '\n';

    out << ".SH ENGLISH\n"
        << ".B " << roffText(englishPage.name) << '\n'
        << roffText(en.synopsis.section(QLatin1Char(' '), 1)) << '\n'
        << ".PP\n"
        << roffText(englishPage.summary) << '\n';
    writeDescription(out, en);
    writeSections(out, en, false);
    out << ".SS Files\n";
    writeFiles(out, englishPage.files);
    out.flush();
    return roff;
}

} // namespace manpage
