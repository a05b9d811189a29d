/*
 * Checks levels against the bounds on lines and columns and words the messages for those beyond
 * them. beyondLevelBounds does the check and returns the reason, which tooLargeMessage can put
 * into a full sentence; playfieldSize applies the same bounds to plain numbers and then bounds the
 * size in pixels.
 */
#include "levelbounds.h"

#include "lines.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translations.
struct LevelBoundsTexts {
    Q_DECLARE_TR_FUNCTIONS(LevelBoundsTexts)
};

} // namespace

namespace toolkit {

bool fitsLevelBounds(const Lines &lines)
{
    return !beyondLevelBounds(lines);
}

std::optional<QString> beyondLevelBounds(const Lines &lines)
{
    if (lines.count() > kMaxLevelLines)
        return LevelBoundsTexts::tr("es sind %1 Zeilen").arg(lines.count());
    const auto &all = lines.all();
    // Stops at the first line that is too wide; one of exactly the greatest width still fits.
    const auto wide = std::find_if(all.begin(), all.end(),
                                   [](const QByteArray &line) { return line.size() > kMaxLevelColumns; });
    if (wide == all.end())
        return std::nullopt;
    // The distance counts from 0, people count lines from 1.
    return LevelBoundsTexts::tr("Zeile %1 hat %2 Zeichen").arg(wide - all.begin() + 1).arg(wide->size());
}

QString tooLargeMessage(const QString &what, const QString &why)
{
    // One arg call fills all places at once, so a "%2" inside `what` stays text.
    return LevelBoundsTexts::tr("%1 ist zu groß für einen Level: erlaubt sind %2; %3.")
        .arg(what, levelBoundsText(), why);
}

std::optional<QSize> playfieldSize(qint64 columns, qint64 lines, qint64 cellSide)
{
    // Bounds both counts before they are multiplied.
    if (columns < 0 || lines < 0 || columns > kMaxLevelColumns || lines > kMaxLevelLines)
        return std::nullopt;
    const qint64 width = columns * cellSide;
    const qint64 height = lines * cellSide;
    // Compared in 64 bits, before the sizes are narrowed to int.
    if (width > kMaxPlayfieldWidth || height > kMaxPlayfieldHeight)
        return std::nullopt;
    return QSize(int(width), int(height));
}

QString levelBoundsText()
{
    return LevelBoundsTexts::tr("höchstens %1 Zeilen zu je %2 Zeichen").arg(kMaxLevelLines).arg(kMaxLevelColumns);
}

} // namespace toolkit
