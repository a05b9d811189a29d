#pragma once

#include <QString>

namespace toolkit {

// How much of a value read from a file a message quotes.
inline constexpr int kQuotedValueLength = 40;

// `text` for a message: a value read from a file may be of any length, and
// quoted whole it would fill the screen. Longer text is cut after `limit`
// characters and marked with "…".
QString cutForMessage(const QString &text, int limit = kQuotedValueLength);

} // namespace toolkit
