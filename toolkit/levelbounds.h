#pragma once

namespace toolkit {

// The largest level the programs take: reading, the background builder and the
// animator all refuse anything beyond it, so a level either plays whole or is
// refused with a message when it is loaded. A cell is 20 × 20 pixels, so the
// bound also bounds every picture the playfield builds.
inline constexpr int kMaxLevelColumns = 200;
inline constexpr int kMaxLevelLines = 200;

} // namespace toolkit
