#pragma once

#include <QSize>

#include <memory>

class QApplication;

namespace toolkit {

// The programs grow by whole factors only, so that every picture pixel stays
// a sharp square of screen pixels.
constexpr int kMaxScale = 3;

// The largest whole factor up to kMaxScale at which `window` still fits into
// `available`; 1 when not even twice the window fits.
int fittingScale(QSize window, QSize available);

// Creates the program's application object, scaled as a whole (windows,
// fonts, mouse positions) by Qt through QT_SCALE_FACTOR:
// - by `requested` when it is above 0 (--scale N), lowered with a line on
//   standard error to the largest factor that fits when its window would not;
// - else by a factor already in QT_SCALE_FACTOR, the user's own or the one a
//   calling program chose (the game passes its factor on to the editor);
// - else by the largest factor at which `window`, the main window's outer size
//   at factor 1, fits the primary screen's free area.
// Qt reads the factor only while the application object is created, so a
// factor chosen from the screen starts the program anew in the same process
// (same process id and arguments) with the factor set. `argc` and `argv` are
// main's own.
std::unique_ptr<QApplication> createScaledApplication(int &argc, char **argv, int requested,
                                                      QSize window);

} // namespace toolkit
