#include "screenscale.h"

#include <QApplication>
#include <QFile>
#include <QScreen>

#include <unistd.h>

#include <vector>

namespace toolkit {

namespace {

constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";

} // namespace

int fittingScale(QSize window, QSize available)
{
    for (int factor = kMaxScale; factor > 1; --factor)
        if (window.width() * factor <= available.width() && window.height() * factor <= available.height())
            return factor;
    return 1;
}

std::unique_ptr<QApplication> createScaledApplication(int &argc, char **argv, int requested,
                                                      QSize window)
{
    // A desktop's own factor (1.25 from its font resolution, say) is rounded
    // down to a whole one: a fractional factor would smear the pixel art.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    if (requested > 0)
        qputenv(kScaleVariable, QByteArray::number(requested));
    if (qEnvironmentVariableIsSet(kScaleVariable))
        return std::make_unique<QApplication>(argc, argv);

    // QApplication takes the options meant for Qt out of argv; a new start
    // must get them again.
    std::vector<char *> original(argv, argv + argc);
    original.push_back(nullptr);

    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int factor = screen ? fittingScale(window, screen->availableGeometry().size()) : 1;
    // Programs started from this one, the editor from the game, take the same factor.
    qputenv(kScaleVariable, QByteArray::number(factor));
    if (factor == 1)
        return app;

    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    app.reset();
    ::execv(self.constData(), original.data());
    // The new start failed: this one goes on at factor 1.
    qWarning("Neustart mit Faktor %d nicht möglich: %s", factor, self.constData());
    qputenv(kScaleVariable, "1");
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace toolkit
