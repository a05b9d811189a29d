#pragma once

class QApplication;

namespace uko {

// Opens the editor's window and runs until it is closed; returns the exit code.
int run(QApplication &app);

} // namespace uko
