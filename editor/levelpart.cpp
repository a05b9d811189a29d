/*
 * Cuts a part out of a level, converts it to and from text, and flips or turns it. Whatever the
 * source, the rows pass through the constructor, which makes them equally long; width(), at() and
 * the turning code rely on that. Holes mark cells that are not held, and region() gives the
 * remaining ones.
 */
#include "levelpart.h"

#include "levelbounds.h"
#include "levelgeometry.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The context of this file's texts in the translations.
struct PartTexts {
    Q_DECLARE_TR_FUNCTIONS(PartTexts)
};

} // namespace

// Pads to the widest row: "1" and "100" become "1" with two holes and "100". Rows that are all
// empty are dropped, so a part without width is also isEmpty().
LevelPart::LevelPart(std::vector<QByteArray> rows)
    : m_rows(std::move(rows))
{
    qsizetype widest = 0;
    for (const QByteArray &row : m_rows)
        widest = std::max(widest, row.size());
    for (QByteArray &row : m_rows)
        row = row.leftJustified(widest, kHole);
    if (widest == 0)
        m_rows.clear();
}

LevelPart LevelPart::fromLevel(const toolkit::Lines &level, const QRegion &cells)
{
    const QRect box = cells.boundingRect();
    if (box.isEmpty())
        return {};
    // Everything starts as a hole and only cells of the region are copied, so gaps in an irregular
    // selection and places past a line's end stay holes.
    std::vector<QByteArray> rows(size_t(box.height()), QByteArray(box.width(), kHole));
    for (const QRect &r : cells)
        for (int line = r.top(); line <= r.bottom(); ++line)
            for (int column = r.left(); column <= r.right(); ++column)
                if (const std::optional<char> c = level.cell(line, column))
                    rows[size_t(line - box.top())][column - box.left()] = *c;
    return LevelPart(std::move(rows));
}

std::optional<LevelPart> LevelPart::fromText(const QString &text, QString *error)
{
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    std::vector<QByteArray> rows;
    // A byte-order mark that a text editor put first is no cell.
    const QString body = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    // "\r\n" stands first in the pattern, so that such a line end splits once and leaves no empty
    // row between two lines.
    const QStringList lines = body.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        for (int k = 0; k < line.size(); ++k) {
            const QChar c = line[k];
            // The range is tested before the cast to char, which keeps only the low byte: U+0130
            // would otherwise pass as "0".
            if (c != QLatin1Char(kHole) && (c.unicode() > 0x7f || !level::inAlphabet(char(c.unicode()))))
                return refuse(PartTexts::tr("Der Text ist kein Levelteil: „%1“ in Zeile %2, Spalte %3 gehört nicht zu "
                                         "einem Level.")
                                  .arg(c == QLatin1Char('\t') ? QStringLiteral("Tab") : QString(c))
                                  .arg(i + 1)
                                  .arg(k + 1));
        }
        rows.push_back(line.toLatin1());
    }
    // Spaces at the ends of the rows and empty rows at the end say nothing.
    for (QByteArray &row : rows)
        while (row.endsWith(kHole))
            row.chop(1);
    // Only rows at the end go; empty rows at the top or in between keep the cells below at their
    // distance.
    while (!rows.empty() && rows.back().isEmpty())
        rows.pop_back();
    LevelPart part(std::move(rows));
    if (part.region().isEmpty())
        return refuse(PartTexts::tr("Der Text ist kein Levelteil: er enthält kein Zeichen eines Levels."));
    // Measured after the trimming, so blank ends do not count towards the size.
    if (const std::optional<QString> why = toolkit::beyondLevelBounds(toolkit::Lines(part.m_rows)))
        return refuse(toolkit::tooLargeMessage(PartTexts::tr("Der Levelteil"), *why));
    return part;
}

QString LevelPart::toText() const
{
    QString text;
    // The last row ends in a line break too; fromText drops the empty row this makes. It also
    // trims holes on the right, so a part whose last column is all holes comes back narrower.
    for (const QByteArray &row : m_rows)
        text += QString::fromLatin1(row) + QLatin1Char('\n');
    return text;
}

char LevelPart::at(QPoint cell) const
{
    if (cell.y() < 0 || cell.y() >= height() || cell.x() < 0 || cell.x() >= width())
        return kHole;
    return m_rows[size_t(cell.y())][cell.x()];
}

QRegion LevelPart::region() const
{
    QRegion cells;
    for (int line = 0; line < height(); ++line) {
        const QByteArray &row = m_rows[size_t(line)];
        int column = 0;
        while (column < row.size()) {
            if (row[column] == kHole) {
                ++column;
                continue;
            }
            const int from = column;
            // Each run of cells becomes one rectangle: "1 00" gives one of width 1 at column 0 and
            // one of width 2 at column 2.
            while (column < row.size() && row[column] != kHole)
                ++column;
            cells += QRect(from, line, column - from, 1);
        }
    }
    return cells;
}

LevelPart LevelPart::flippedLeftRight() const
{
    std::vector<QByteArray> rows = m_rows;
    for (QByteArray &row : rows)
        std::reverse(row.begin(), row.end());
    return LevelPart(std::move(rows));
}

LevelPart LevelPart::flippedTopBottom() const
{
    return LevelPart(std::vector<QByteArray>(m_rows.rbegin(), m_rows.rend()));
}

LevelPart LevelPart::turned(bool clockwise) const
{
    // The part's rows become its columns: clockwise, the bottom row becomes
    // the first column.
    std::vector<QByteArray> rows(size_t(width()), QByteArray(height(), kHole));
    for (int line = 0; line < height(); ++line)
        for (int column = 0; column < width(); ++column) {
            // In a part 3 wide and 2 high, the bottom-left cell (0, 1) goes to (0, 0) clockwise
            // and to (1, 2) the other way; the result is 2 wide and 3 high.
            const QPoint to = clockwise ? QPoint(height() - 1 - line, column) : QPoint(line, width() - 1 - column);
            rows[size_t(to.y())][to.x()] = m_rows[size_t(line)][column];
        }
    return LevelPart(std::move(rows));
}
