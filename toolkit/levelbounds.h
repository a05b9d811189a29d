#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace toolkit {

class Lines;

// The largest level the programs take: reading, the background builder and the
// animator all refuse anything beyond it, so a level either plays whole or is
// refused with a message when it is loaded. A cell is 20 × 20 pixels, so the
// bound also bounds every picture the playfield builds. At the bound a tick
// still costs what changed, not the level's area (see bench/).
inline constexpr int kMaxLevelColumns = 200;
inline constexpr int kMaxLevelLines = 200;

// The cell side both programs use, and the playfield the bound allows with it.
inline constexpr int kCellSide = 20;
inline constexpr int kMaxPlayfieldWidth = kMaxLevelColumns * kCellSide;
inline constexpr int kMaxPlayfieldHeight = kMaxLevelLines * kCellSide;

// Whether a level text stays within the bound: no more lines than allowed and
// no line longer than allowed, whatever line ends it was written with.
bool fitsLevelBounds(const Lines &lines);

// What puts a level text beyond the bound, in German words that follow a
// sentence about the level ("es sind 400 Zeilen", "Zeile 3 hat 250 Zeichen"),
// or nothing when the text fits.
std::optional<QString> beyondLevelBounds(const Lines &lines);

// The whole German sentence for a level text beyond the bound: `what` names
// the level ("Die Datei „a.lei“", "Der Text"), then the bound, then why.
QString tooLargeMessage(const QString &what, const QString &why);

// The playfield in pixels for a level of `columns` × `lines` cells of `cellSide`
// pixels, or nothing when the level or its picture lies beyond the bound.
std::optional<QSize> playfieldSize(qint64 columns, qint64 lines, qint64 cellSide);

// The bound in words, for messages: "höchstens 200 Zeilen zu je 200 Zeichen".
QString levelBoundsText();

} // namespace toolkit
