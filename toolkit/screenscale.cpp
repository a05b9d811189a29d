#include "screenscale.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cstdio>

namespace toolkit {

namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";
// The screen's own share of the factor, beside QT_SCALE_FACTOR's and the
// desktop's; Qt keeps it where it cannot be read back.
constexpr char kScreenShareProperty[] = "zoppelScreenShare";

} // namespace

qreal fittingScale(QSize window, QSize available)
{
    for (qreal factor = kMaxScale; factor > 1; factor -= kScaleStep)
        if (window.width() * factor <= available.width() && window.height() * factor <= available.height())
            return factor;
    return 1;
}

QString scaleText(qreal factor)
{
    return QString::number(factor, 'g', 4);
}

std::unique_ptr<QApplication> createScaledApplication(int &argc, char **argv, qreal requested,
                                                      QSize window)
{
    // A desktop's own factor (1.25 from its font resolution, say) is rounded
    // down to a whole one: the program's own factor does the rest.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    if (requested > 0)
        qputenv(kScaleVariable, scaleText(requested).toLatin1());
    const bool chosen = qEnvironmentVariableIsSet(kScaleVariable);
    if (chosen && requested <= 1)
        return std::make_unique<QApplication>(argc, argv);

    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The screen's free area in its own pixels, whatever factor this start has.
    const QSize available = screen ? screen->availableGeometry().size() * std::max(requested, qreal(1)) : QSize();
    const qreal fitting = screen ? fittingScale(window, available) : 1;
    if (requested > 0) {
        if (requested <= fitting)
            return app;
        // A window larger than the screen would be cut on every side.
        std::fprintf(stderr, "Faktor %s passt nicht auf den Bildschirm (%dx%d); genommen wird Faktor %s.\n",
                     qPrintable(scaleText(requested)), available.width(), available.height(),
                     qPrintable(scaleText(fitting)));
    }
    // Programs started from this one, the editor from the game, take the same factor.
    qputenv(kScaleVariable, scaleText(fitting).toLatin1());
    if (fitting == 1 && requested <= 0)
        return app;
    // No window exists yet: the factor is taken now, as a start anew with
    // QT_SCALE_FACTOR set would take it, without paying for a second start
    // of the program and its connection to the screen.
    QHighDpiScaling::setGlobalFactor(fitting);
    return app;
}

void rescaleProgram(QWidget *window, qreal factor)
{
    QScreen *screen = window->screen();
    const qreal current = window->devicePixelRatioF();
    if (!screen || factor <= 0 || qFuzzyCompare(current, factor))
        return;
    // Qt's factor is its own start factor times the desktop's times the
    // screen's share; only the share can change while windows exist.
    const QVariant kept = screen->property(kScreenShareProperty);
    const qreal share = kept.isValid() ? kept.toDouble() : 1.0;
    const qreal newShare = share * factor / current;
    screen->setProperty(kScreenShareProperty, newShare);
    QHighDpiScaling::setScreenFactor(screen, newShare);
    // The window keeps its screen pixels; told so, Qt gives it its new size
    // in the program's pixels and paints it anew.
    if (QWindow *handle = window->windowHandle(); handle && handle->handle())
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            handle, handle->handle()->geometry());
}

} // namespace toolkit
