#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zoppel {

// Runs the game program: --help and --version answered on the terminal, or
// its application object at its scale, its three windows and the event loop.
// Returns the program's exit status.
int programMain(int argc, char **argv);

// What `zoppel --help` prints.
QString help();

// The command line (without the program's name) as the game's window reads
// it: the switches every program takes (--scale) are gone, so that "/ns" is
// first when it followed them.
QStringList gameArguments(const QStringList &commandLine);

// --record FILE or --replay FILE, taken out of the game's arguments.
struct TapeSwitch {
    enum class Mode { None, Record, Replay };
    Mode mode = Mode::None;
    QString path;
};

// Takes --record or --replay with its file out of `arguments`. Nothing, with a
// German reason in `problem`, when a file is missing or both are given.
std::optional<TapeSwitch> takeTapeSwitch(QStringList &arguments, QString *problem);

// Why the game refuses `arguments` (what is left of the command line once
// the switches both programs take and --record or --replay are out), in
// German; empty when it understands each: Qt's own options, "/ns" first, the
// test switch (its first time) with its level.
QString argumentProblem(const QStringList &arguments);

} // namespace zoppel
