#pragma once

#include <QString>

class QApplication;

namespace uko {

// The editor program: --help and --version answered on the terminal, or the
// application object at its scale and the editor's window. Returns the exit status.
int programMain(int argc, char **argv);

// Opens the editor's window and runs until it is closed; returns the exit code.
int run(QApplication &app);

// What `uko --help` prints.
QString help();

} // namespace uko
