/*
 * Turns the editor's command line into either an answer on the terminal or a running window. The
 * arguments are judged before an application object exists, because the scale they carry is needed
 * to create it. A request other than Run is answered under a short-lived QCoreApplication; a run
 * gets the scaled QApplication, which run() prepares before it builds the window. Both ways take
 * the language from the settings file.
 */
#include "uko.h"

#include "UKO_U.h"
#include "statusline.h"

#include "dialogfit.h"
#include "largeblocks.h"
#include "screenscale.h"
#include "settingsfile.h"
#include "sound.h"
#include "startoptions.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// The context of this file's texts in the translations.
struct EditorProgram {
    Q_DECLARE_TR_FUNCTIONS(EditorProgram)
};

} // namespace

namespace uko {

namespace {

// The window's client area with its menu bar and status bar, and some room
// for a frame.
constexpr QSize kWindowSize(816, 600 + StatusLine::kHeight);

} // namespace

QString help()
{
    // The text is put together at each call, so the language has to be chosen before help() is
    // called. A translation must keep %1, the place where arg() puts the lines on the shared
    // options.
    return EditorProgram::tr("Aufruf: uko [Optionen]\n"
                             "\n"
                             "UKO, der Level-Editor für Zoppel: Level mit der Maus malen, laden und\n"
                             "als .lei-Datei speichern.\n"
                             "\n"
                             "Optionen:\n"
                             "%1"
                             "\n"
                             "Maus auf dem Level:\n"
                             "  links           malt mit dem gewählten Werkzeug\n"
                             "  rechts          malt Boden\n"
                             "  Mitte           malt Mauer\n"
                             "  Rad             rollt das Level, mit Umschalt seitwärts\n"
                             "  Strg+Rad        vergrößert oder verkleinert um den Mauszeiger\n"
                             "\n"
                             "Ansicht:\n"
                             "  Strg++, Strg+-  vergrößert, verkleinert (0,5- bis 4-fach)\n"
                             "  Strg+0          Originalgröße\n"
                             "  F11             Vollbild ein und aus\n"
                             "\n"
                             "Werkzeuge:\n"
                             "  B               Stift\n"
                             "  R               Rechteck (mit Umschalt gefüllt)\n"
                             "  L               Linie\n"
                             "  F               Füllen\n"
                             "  Esc             bricht Rechteck oder Linie ab\n")
        .arg(toolkit::sharedOptionsHelp());
}

QString argumentProblem(const QStringList &arguments)
{
    const QStringList own = toolkit::withoutQtOptions(arguments);
    // The first leftover alone is named: with "foo" and "bar" left over, the message is about
    // "foo". The test for empty comes first because front() on an empty list is undefined.
    return own.isEmpty() ? QString() : toolkit::unknownArgumentProblem(own.front());
}

namespace {

toolkit::StartOptions readStartOptions(int argc, char **argv)
{
    toolkit::StartOptions options = toolkit::parseStartOptions(toolkit::commandLineArguments(argc, argv));
    // Leftover arguments are judged only for a run, where one of them turns Run into Invalid.
    // Another request passes through unchanged and keeps the problem text it came with.
    if (options.request == toolkit::StartOptions::Request::Run) {
        options.problem = argumentProblem(options.arguments);
        if (!options.problem.isEmpty())
            options.request = toolkit::StartOptions::Request::Invalid;
    }
    return options;
}

} // namespace

int programMain(int argc, char **argv)
{
    const toolkit::StartOptions options = readStartOptions(argc, argv);
    if (options.request != toolkit::StartOptions::Request::Run) {
        // Help and problems in the designer's language: read once more under it.
        QCoreApplication answering(argc, argv);
        // QCoreApplication needs no display, so the answer also works on a bare terminal. The
        // language is set before readStartOptions() and help() build their texts below.
        toolkit::useLanguage(answering, SettingsFile().languageChoice());
        return toolkit::answerWithoutWindow(
            readStartOptions(argc, argv), QStringLiteral("UKO"), QStringLiteral(ZOPPEL_VERSION), help());
    }
    toolkit::reuseLargeBlocks();
    const auto app = toolkit::createScaledApplication(argc, argv, options.scale, kWindowSize);
    return run(*app);
}

int run(QApplication &app)
{
    // Message boxes take their caption from here.
    QApplication::setApplicationName(QStringLiteral("UKO"));
    QApplication::setApplicationVersion(QStringLiteral(ZOPPEL_VERSION));
    // The desktop entry, and on Wayland the app id, by which the desktop knows the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZOPPEL_APP_ID));
    toolkit::nameSoundStreams();
    // The language stands before the window is built, so texts translated during its construction
    // already come out in it. The window is a local of this function: it is destroyed after exec()
    // returns, while the caller's application object still exists.
    toolkit::useLanguage(app, SettingsFile().languageChoice());
    toolkit::keepDialogsOnScreen(app);
    TUKOS window;
    window.show();
    return app.exec();
}

} // namespace uko
