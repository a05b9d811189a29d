#pragma once

#include "lines.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

class ManualClock;
class ScriptedDialogs;

// What every fuzz target shares: the offscreen application, stand-ins for the
// clock, the sounds, the dialogs and program starts, and a stream of choices
// drawn from the input so that the same bytes always take the same path.
namespace fuzz {

// Made once per process, before the first input: the application object on
// the offscreen platform and the stand-ins below.
void startEnvironment(int *argc, char ***argv);

// The clock every target moves on by hand (the engine's quiet period, the
// lever hold-off and a dragged figure's hold all read it).
ManualClock &clock();
// Dialogs that cancel every file dialog and answer every question "Nein"
// unless a target queues answers.
ScriptedDialogs &dialogs();

// Forgets what the dialogs showed, asked and were to answer for this input.
// What an input leaves behind looks to the fuzzer's leak check like memory
// lost, and makes it run the input a second time.
void endInput();

QByteArray bytesOf(const uint8_t *data, size_t size);

// Writes `bytes` to the file `name` in a folder of this process's own and
// returns its path: the windows take levels as files, as a player gives them.
QString writeInput(const QString &name, const QByteArray &bytes);
// The path of `name` in that folder, for files the target lets a window write.
QString workFile(const QString &name);

// Pseudo-random choices seeded by a hash of the input: an input replays the
// same steering, clicks and keys in the runner as in the fuzzer.
class Choices
{
public:
    explicit Choices(const QByteArray &input);

    // A number in 0 … n − 1; n must be at least 1.
    int below(int n);
    bool chance(int percent) { return below(100) < percent; }

private:
    uint64_t m_state;
};

} // namespace fuzz

// Stops the input with a message on standard error when `condition` fails:
// the fuzzer and the replay runner both count the abort as a finding.
#define FUZZ_CHECK(condition, message) \
    do { \
        if (!(condition)) \
            fuzz::fail(#condition, (message), __FILE__, __LINE__); \
    } while (false)

namespace fuzz {
[[noreturn]] void fail(const char *condition, const QString &message, const char *file, int line);
} // namespace fuzz
