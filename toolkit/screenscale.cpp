#include "screenscale.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <vector>

namespace toolkit {

namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";
// Set for the new start only, when a requested factor did not fit.
constexpr char kLoweredVariable[] = "ZOPPEL_SCALE_LOWERED";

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
    // A start that lowered a requested factor says so to the new start.
    if (const qreal lowered = qEnvironmentVariable(kLoweredVariable).toDouble(); lowered > 0) {
        qunsetenv(kLoweredVariable);
        requested = std::min(requested, lowered);
    }
    if (requested > 0)
        qputenv(kScaleVariable, scaleText(requested).toLatin1());
    const bool chosen = qEnvironmentVariableIsSet(kScaleVariable);
    if (chosen && requested <= 1)
        return std::make_unique<QApplication>(argc, argv);

    // QApplication takes the options meant for Qt out of argv; a new start
    // must get them again.
    std::vector<char *> original(argv, argv + argc);
    original.push_back(nullptr);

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
        qputenv(kLoweredVariable, scaleText(fitting).toLatin1());
    }
    // Programs started from this one, the editor from the game, take the same factor.
    qputenv(kScaleVariable, scaleText(fitting).toLatin1());
    if (fitting == 1 && requested <= 0)
        return app;

    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    app.reset();
    ::execv(self.constData(), original.data());
    // The new start failed: this one goes on at factor 1.
    qWarning("Neustart mit Faktor %s nicht möglich: %s", qPrintable(scaleText(fitting)), self.constData());
    qunsetenv(kLoweredVariable);
    qputenv(kScaleVariable, "1");
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace toolkit
