#include "zoppel.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include "levelgeometry.h"
#include "screenscale.h"
#include "startoptions.h"
#include "translations.h"

#include <QApplication>

namespace {

// Form1's size; it has no frame, and the backdrop fills whatever screen it gets.
constexpr QSize kFenster(797, 574);

} // namespace

namespace zoppel {

QString help()
{
    return QStringLiteral(
               "Aufruf: zoppel [Optionen]\n"
               "\n"
               "Zoppel, das Labyrinthspiel „Valdorien“ für einen oder zwei Spieler.\n"
               "\n"
               "Optionen:\n"
               "  /ns             als erstes Argument: ohne die Knöpfe „Eigenen Level machen“\n"
               "                  und „Eigenen Level laden“\n"
               "  %1 DATEI\n"
               "                  spielt die Level-Datei DATEI sofort; ist ihr letzter Punkt\n"
               "                  gesammelt, endet das Programm\n"
               "%2"
               "\n"
               "Tasten:\n"
               "  Spieler 1       Pfeiltasten, Entf hält an\n"
               "  Spieler 2       W A S D, Q hält an\n"
               "  P               Pause, noch einmal P: weiter\n")
        .arg(level::kTestSwitch, toolkit::sharedOptionsHelp());
}

QStringList gameArguments(const QStringList &commandLine)
{
    return toolkit::parseStartOptions(commandLine, level::kTestSwitch).arguments;
}

int programMain(int argc, char **argv)
{
    const toolkit::StartOptions options =
        toolkit::parseStartOptions(toolkit::commandLineArguments(argc, argv), level::kTestSwitch);
    if (options.request != toolkit::StartOptions::Request::Run)
        return toolkit::answerWithoutWindow(options, QStringLiteral("Zoppel"), QStringLiteral(ZOPPEL_VERSION),
                                            help());

    const auto app = toolkit::createScaledApplication(argc, argv, options.scale, kFenster);
    QApplication::setApplicationName(QStringLiteral("Valdorien"));
    QApplication::setApplicationVersion(QStringLiteral(ZOPPEL_VERSION));
    toolkit::useGermanQtTexts(*app);

    // Qt has taken its own options out of the arguments by now.
    TForm1 form1(gameArguments(QCoreApplication::arguments().mid(1)));
    TSpiel spiel;
    TForm3 form3;
    form1.setCompanionWindows(&spiel, &form3);
    QObject::connect(&form1, &TForm1::quitRequested, app.get(), [] { QCoreApplication::exit(0); });

    // The main window comes last, so that it lies in front of the backdrop.
    spiel.show();
    form3.show();
    form1.show();
    return app->exec();
}

} // namespace zoppel
