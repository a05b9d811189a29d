#include "uko.h"

#include "UKO_U.h"

#include "screenscale.h"
#include "startoptions.h"
#include "translations.h"

#include <QApplication>

namespace uko {

namespace {

// The window's client area with its menu bar, and some room for a frame.
constexpr QSize kFenster(784, 600);

} // namespace

QString help()
{
    return QStringLiteral(
        "Aufruf: uko [Optionen]\n"
        "\n"
        "UKO, der Level-Editor für Zoppel: Level mit der Maus malen, laden und\n"
        "als .lei-Datei speichern.\n"
        "\n"
        "Optionen:\n"
        "  --scale N       vergrößert alles um den ganzen Faktor N (1, 2 oder 3);\n"
        "                  ohne diese Option der größte Faktor, mit dem das Fenster\n"
        "                  auf den Bildschirm passt\n"
        "  -h, --help      zeigt diese Hilfe\n"
        "  --version       zeigt die Version\n"
        "\n"
        "Maus auf dem Level:\n"
        "  links           malt mit dem gewählten Werkzeug\n"
        "  rechts          malt Boden\n"
        "  Mitte           malt Mauer\n");
}

int programMain(int argc, char **argv)
{
    const toolkit::StartOptions options = toolkit::parseStartOptions(toolkit::commandLineArguments(argc, argv));
    if (options.request != toolkit::StartOptions::Request::Run)
        return toolkit::answerWithoutWindow(options, QStringLiteral("UKO"), QStringLiteral(ZOPPEL_VERSION), help());
    const auto app = toolkit::createScaledApplication(argc, argv, options.scale, kFenster);
    return run(*app);
}

int run(QApplication &app)
{
    // Message boxes take their caption from here.
    QApplication::setApplicationName(QStringLiteral("UKO"));
    QApplication::setApplicationVersion(QStringLiteral(ZOPPEL_VERSION));
    toolkit::useGermanQtTexts(app);
    TUKOS window;
    window.show();
    return app.exec();
}

} // namespace uko
