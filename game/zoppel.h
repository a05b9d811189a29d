#pragma once

#include <QString>
#include <QStringList>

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

} // namespace zoppel
