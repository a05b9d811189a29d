#include "zoppel.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include "dialogfit.h"
#include "dialogs.h"
#include "gamecommandline.h"
#include "largeblocks.h"
#include "levelgeometry.h"
#include "recording.h"
#include "runtape.h"
#include "screenscale.h"
#include "settingsfile.h"
#include "sound.h"
#include "startoptions.h"
#include "translations.h"
#include "windowsystem.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace {

// The context of this file's texts in the translations.
struct GameProgram {
    Q_DECLARE_TR_FUNCTIONS(GameProgram)
};

// Form1's size; it has no frame, and the backdrop fills whatever screen it gets.
constexpr QSize kWindowSize(797, 574);

} // namespace

namespace zoppel {

QString help()
{
    return GameProgram::tr("Aufruf: zoppel [Optionen]\n"
                           "\n"
                           "Zoppel, das Labyrinthspiel „Valdorien“ für einen oder zwei Spieler.\n"
                           "\n"
                           "Optionen:\n"
                           "  /ns             als erstes Argument: ohne die Knöpfe „Eigenen Level machen“\n"
                           "                  und „Eigenen Level laden“\n"
                           "  %1 DATEI\n"
                           "                  spielt die Level-Datei DATEI sofort; ist ihr letzter Punkt\n"
                           "                  gesammelt, endet das Programm, ebenso mit „Spiel abbrechen“\n"
                           "                  oder Esc\n"
                           "  %1 ORDNER [N]\n"
                           "                  spielt die Levelsammlung im ORDNER, ab ihrem Level N\n"
                           "  --record DATEI  zeichnet den nächsten Lauf in DATEI auf\n"
                           "  --replay DATEI  spielt den Lauf aus DATEI ab, bis zum Tick, an dem er endete;\n"
                           "                  Esc: zurück ins Menü, P: Pause\n"
                           "%2"
                           "\n"
                           "Tasten:\n"
                           "  Spieler 1       Pfeiltasten, Entf hält an\n"
                           "  Spieler 2       W A S D, Q hält an\n"
                           "  P               Pause, noch einmal P: weiter\n"
                           "  M               Ton aus und wieder an\n"
                           "  F1              Steuerung und Regeln\n"
                           "  F11, Alt+Eingabe  Vollbild und zurück\n"
                           "  Die Tasten der Spieler lassen sich unter „Einstellungen“ ändern.\n")
        .arg(level::kTestSwitch, toolkit::sharedOptionsHelp());
}

QStringList gameArguments(const QStringList &commandLine)
{
    return toolkit::parseStartOptions(commandLine, level::kTestSwitch).arguments;
}

std::optional<TapeSwitch> takeTapeSwitch(QStringList &arguments, QString *problem)
{
    TapeSwitch found;
    const std::pair<QString, TapeSwitch::Mode> switches[] = {{QStringLiteral("--record"), TapeSwitch::Mode::Record},
                                                            {QStringLiteral("--replay"), TapeSwitch::Mode::Replay}};
    for (const auto &[name, mode] : switches) {
        const qsizetype at = arguments.indexOf(name);
        if (at < 0)
            continue;
        if (found.mode != TapeSwitch::Mode::None) {
            *problem = GameProgram::tr("--record und --replay gehen nicht zusammen.");
            return std::nullopt;
        }
        if (at + 1 >= arguments.size()) {
            *problem = GameProgram::tr("Nach %1 fehlt der Name der Datei.").arg(name);
            return std::nullopt;
        }
        found = {mode, arguments.at(at + 1)};
        arguments.remove(at, 2);
    }
    return found;
}

QString argumentProblem(const QStringList &arguments)
{
    const QStringList own = toolkit::withoutQtOptions(arguments);
    const qsizetype switchAt = own.indexOf(level::kTestSwitch);
    // The test switch takes its level or folder, and a folder's first level.
    const qsizetype switchTakes = GameCommandLine::parse(own).firstLevel ? 2 : 1;
    for (qsizetype i = 0; i < own.size(); ++i) {
        if (i == switchAt) {
            i += switchTakes;
            continue;
        }
        if (own.at(i) != QLatin1String("/ns"))
            return toolkit::unknownArgumentProblem(own.at(i));
        if (i > 0)
            return QCoreApplication::translate("GameCommandLine", "„/ns“ gilt nur als erstes Argument.");
    }
    return {};
}

namespace {

// The tape for --record or --replay, made before the game's window so that
// its engine starts on the tape's clock; none without the switches. A
// recording that cannot be read, or a place a recording must not be written
// to, is refused with a message.
bool makeTape(const TapeSwitch &request, const QStringList &arguments, std::unique_ptr<replay::Tape> &tape)
{
    if (request.mode == TapeSwitch::Mode::Record) {
        const std::optional<QString> level = GameCommandLine::parse(arguments).testLevel;
        if (const std::optional<QString> problem = replay::recordingTargetProblem(request.path, level.value_or(QString()))) {
            toolkit::dialogs().showMessage(nullptr, *problem);
            return false;
        }
        tape = std::make_unique<replay::Tape>();
    } else if (request.mode == TapeSwitch::Mode::Replay) {
        QString error;
        std::optional<replay::Recording> recording = replay::readRecordingFile(request.path, &error);
        if (!recording) {
            toolkit::dialogs().showMessage(nullptr, error);
            return false;
        }
        tape = std::make_unique<replay::Tape>(std::move(*recording));
    }
    return true;
}

// The options of the command line; the tape's switch apart.
toolkit::StartOptions readStartOptions(int argc, char **argv, std::optional<TapeSwitch> &tapeSwitch)
{
    toolkit::StartOptions options =
        toolkit::parseStartOptions(toolkit::commandLineArguments(argc, argv), level::kTestSwitch);
    tapeSwitch = takeTapeSwitch(options.arguments, &options.problem);
    if (tapeSwitch && options.request == toolkit::StartOptions::Request::Run)
        options.problem = argumentProblem(options.arguments);
    if (!options.problem.isEmpty() && options.request == toolkit::StartOptions::Request::Run)
        options.request = toolkit::StartOptions::Request::Invalid;
    return options;
}

} // namespace

int programMain(int argc, char **argv)
{
    std::optional<TapeSwitch> tapeSwitch;
    const toolkit::StartOptions options = readStartOptions(argc, argv, tapeSwitch);
    if (options.request != toolkit::StartOptions::Request::Run) {
        // Help and problems in the player's language: read once more under it.
        QCoreApplication answering(argc, argv);
        toolkit::useLanguage(answering, SettingsFile().languageChoice());
        return toolkit::answerWithoutWindow(
            readStartOptions(argc, argv, tapeSwitch), QStringLiteral("Zoppel"), QStringLiteral(ZOPPEL_VERSION), help());
    }

    toolkit::reuseLargeBlocks();
    // On X11 the few squares a tick paints go to the X server with the
    // requests that draw them, not through memory shared with it: then Qt
    // need not wait for the server to be done with that memory before every
    // paint. For this process only: the editor started from the game keeps
    // Qt's way, and so does a player who set the variable.
    constexpr char kNoSharedImages[] = "QT_XCB_NO_MITSHM";
    const bool sharedImagesChosen = qEnvironmentVariableIsSet(kNoSharedImages);
    if (!sharedImagesChosen)
        qputenv(kNoSharedImages, "1");
    const auto app = toolkit::createScaledApplication(argc, argv, options.scale, kWindowSize);
    if (!sharedImagesChosen)
        qunsetenv(kNoSharedImages);
    QApplication::setApplicationName(QStringLiteral("Valdorien"));
    QApplication::setApplicationVersion(QStringLiteral(ZOPPEL_VERSION));
    // The desktop entry, and on Wayland the app id, by which the desktop knows the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOPPEL_APP_ID));
    toolkit::nameSoundStreams();
    toolkit::useLanguage(*app, SettingsFile().languageChoice());
    toolkit::keepDialogsOnScreen(*app);

    // Qt has taken its own options out of the arguments by now.
    QStringList arguments = gameArguments(QCoreApplication::arguments().mid(1));
    QString ignored;
    takeTapeSwitch(arguments, &ignored);
    std::unique_ptr<replay::Tape> tape;
    if (!makeTape(*tapeSwitch, arguments, tape))
        return 1;
    TForm1 form1(arguments);
    if (tape)
        form1.setTape(tape.get(), tapeSwitch->path);
    TSpiel spiel;
    // A play-test lies beside the editor: no backdrop hides the screen. Where
    // no window stays in front of another, the game draws the backdrop itself.
    std::unique_ptr<TForm3> form3;
    if (!form1.isPlayTest() && toolkit::windowsCanBePlaced())
        form3 = std::make_unique<TForm3>();
    form1.setCompanionWindows(&spiel, form3.get());
    QObject::connect(&form1, &TForm1::quitRequested, app.get(), [] { QCoreApplication::exit(0); });

    spiel.show();
    form1.showWindow();
    return app->exec();
}

} // namespace zoppel
