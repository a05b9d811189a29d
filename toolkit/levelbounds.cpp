#include "levelbounds.h"

#include "lines.h"

#include <algorithm>

namespace toolkit {

bool fitsLevelBounds(const Lines &lines)
{
    if (lines.count() > kMaxLevelLines)
        return false;
    return std::all_of(lines.all().begin(), lines.all().end(),
                       [](const QByteArray &line) { return line.size() <= kMaxLevelColumns; });
}

std::optional<QSize> playfieldSize(qint64 columns, qint64 lines, qint64 cellSide)
{
    if (columns < 0 || lines < 0 || columns > kMaxLevelColumns || lines > kMaxLevelLines)
        return std::nullopt;
    const qint64 width = columns * cellSide;
    const qint64 height = lines * cellSide;
    if (width > kMaxPlayfieldWidth || height > kMaxPlayfieldHeight)
        return std::nullopt;
    return QSize(int(width), int(height));
}

QString levelBoundsText()
{
    return QStringLiteral("höchstens %1 Zeilen zu je %2 Zeichen").arg(kMaxLevelLines).arg(kMaxLevelColumns);
}

} // namespace toolkit
