#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QApplication;
class QWidget;

namespace toolkit {

// The programs grow by quarter steps from 1 up to kMaxScale; pictures stay
// sharp at every step (see sharpimage.h).
constexpr qreal kScaleStep = 0.25;
constexpr qreal kMaxScale = 4;

// The largest factor in quarter steps up to kMaxScale at which `window` still
// fits into `available`; 1 when not even 1.25 times the window fits.
qreal fittingScale(QSize window, QSize available);

// A factor as the command line and the messages write it: "1.75", "2".
QString scaleText(qreal factor);

// Creates the program's application object, scaled as a whole (windows,
// fonts, mouse positions) by Qt through QT_SCALE_FACTOR:
// - by `requested` when it is above 0 (--scale 1.5), lowered with a line on
//   standard error to the largest factor that fits when its window would not;
// - else by a factor already in QT_SCALE_FACTOR, the user's own or the one a
//   calling program chose (the game passes its factor on to the editor);
// - else by the largest factor at which `window`, the main window's outer size
//   at factor 1, fits the primary screen's free area.
// A factor chosen from the screen, or lowered to fit it, is set before any
// window exists, and QT_SCALE_FACTOR passes it on to the programs started
// from this one.
// `argc` and `argv` are main's own.
std::unique_ptr<QApplication> createScaledApplication(int &argc, char **argv, qreal requested,
                                                      QSize window);

// Changes the factor of the whole program while it runs, as when a window
// moves to a screen of another resolution: windows, fonts and pictures are
// scaled anew; `window` keeps its size in screen pixels, so its size in the
// program's pixels follows the factor. Message boxes and dialogs opened later
// take the new factor too.
void rescaleProgram(QWidget *window, qreal factor);

} // namespace toolkit
