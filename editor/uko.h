#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace uko {

// The editor program: --help and --version answered on the terminal, or the
// application object at its scale and the editor's window. Returns the exit status.
int programMain(int argc, char **argv);

// Opens the editor's window and runs until it is closed; returns the exit code.
int run(QApplication &app);

// What `uko --help` prints.
QString help();

// Why the editor refuses `arguments` (what is left of the command line once
// the switches both programs take are out), in German; empty when there is
// nothing but Qt's own options: the editor takes no argument of its own.
QString argumentProblem(const QStringList &arguments);

} // namespace uko
