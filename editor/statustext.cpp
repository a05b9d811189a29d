/*
 * Builds the status bar's texts from the values passed in and keeps no state of its own. The
 * wording for a cell's byte comes from `cellnames`.
 */
#include "statustext.h"

#include "anim.h"
#include "cellnames.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translations.
struct StatusTexts {
    Q_DECLARE_TR_FUNCTIONS(StatusTexts)
};

} // namespace

namespace statustext {

QString cell(const toolkit::Lines &level, std::optional<QPoint> cell)
{
    if (!cell)
        return {};
    const QString where = StatusTexts::tr("Spalte %1, Zeile %2").arg(cell->x() + 1).arg(cell->y() + 1);
    // A column at or past the level's width is no cell; within it, `level.cell` can still give
    // nothing. Note that it takes the line first, then the column.
    const std::optional<char> c = cell->x() < level.width() ? level.cell(cell->y(), cell->x()) : std::nullopt;
    if (!c)
        return where + StatusTexts::tr(": keine Zelle, die Zeile ist zu kurz");
    // One `arg` call fills all three places, so a "%" sign in an inserted text is not taken for a
    // marker.
    return QStringLiteral("%1: %2 %3").arg(where, cellnames::shown(*c), cellnames::meaning(*c));
}

QString tool(DrawingTool tool, char writes)
{
    return QStringLiteral("%1: %2").arg(drawingToolName(tool), cellnames::tooltip(writes));
}

QString brush(QSize size)
{
    return StatusTexts::tr("Einfügen: Teil %1 × %2 (X, Y kippen, Z dreht, Esc hört auf)")
        .arg(size.width())
        .arg(size.height());
}

QString points(int count)
{
    // The limit itself still counts in full: with 1000, a count of 1000 gives the short text and
    // 1001 gives both figures.
    if (count <= Tanim::kMaxPoints)
        return StatusTexts::tr("Käse: %1").arg(count);
    return StatusTexts::tr("Käse: %1, davon zählen %2").arg(count).arg(Tanim::kMaxPoints);
}

QString modified(bool on)
{
    return on ? StatusTexts::tr("geändert") : QString();
}

} // namespace statustext
