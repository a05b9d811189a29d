#pragma once

namespace toolkit {

// Keeps the memory of freed large blocks in the process for the next ones.
// A playfield near the size bound holds pictures of 64 MB; the C library
// maps each such block afresh and hands it back when it is freed, so every
// rebuild of the maze picture paid for mapping and zeroing tens of thousands
// of pages again. Call once at start, before any window exists.
void reuseLargeBlocks();

// Hands the memory of freed blocks back to the system: after a large level
// gives way to a small one, what was kept for its pictures is not needed.
void releaseFreeBlocks();

} // namespace toolkit
