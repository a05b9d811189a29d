#include "messagetext.h"

namespace toolkit {

QString cutForMessage(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype end = limit;
    // Never half of a character written as two UTF-16 units.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QStringLiteral("…");
}

} // namespace toolkit
