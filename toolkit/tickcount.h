#pragma once

#include <QtGlobal>

#include <functional>

namespace toolkit {

// Milliseconds on a steady clock, wrapping like a 32-bit counter. Every part of
// the game that asks "how long ago" reads this one function.
quint32 tickCount();

// Replaces the clock of the calling thread (tests set one they control); an
// empty function brings back the steady clock.
void setTickSource(std::function<quint32()> source);

} // namespace toolkit
