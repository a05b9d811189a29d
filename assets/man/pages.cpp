#include "pages.h"

namespace manpage {

namespace {

const char kSharedOptions[] = "  --scale N       enlarges everything by the factor N (1 to 4 in quarters, e.g. 1.5);\n"
                              "                  without it the largest factor at which the window fits\n"
                              "                  on the screen\n"
                              "  -h, --help      shows this help\n"
                              "  --version       shows the version\n";

} // namespace

ProgramPage gamePage()
{
    ProgramPage page;
    page.german = {QStringLiteral("zoppel"),
                   QStringLiteral("das Labyrinthspiel für einen oder zwei Spieler"),
                   QStringLiteral("~/.config/Zoppel/Zoppel.conf\tdie Einstellungen, Gruppe [Spiel]\n"
                                  "~/.local/share/Zoppel/bestenliste.json\tdie Bestenliste\n"
                                  "~/.local/share/Zoppel/Sammlungen/\tdie Levelsammlungen des Spielers\n"
                                  "/usr/share/zoppel/\tdie Level, Töne und Sammlungen, die das Spiel mitbringt\n"),
                   QStringLiteral("uko(6)")};
    page.english = {QStringLiteral("zoppel"),
                    QStringLiteral("The maze game for one or two players. Its windows and texts are German; "
                                   "this part says the same in English."),
                    QStringLiteral("~/.config/Zoppel/Zoppel.conf\tthe settings, group [Spiel]\n"
                                   "~/.local/share/Zoppel/bestenliste.json\tthe high scores\n"
                                   "~/.local/share/Zoppel/Sammlungen/\tthe player's level collections\n"
                                   "/usr/share/zoppel/\tthe levels, sounds and collections the game ships with\n"),
                    {}};
    page.englishHelp = QStringLiteral(
                           "Usage: zoppel [options]\n"
                           "\n"
                           "Zoppel, the maze game \"Valdorien\" for one or two players.\n"
                           "\n"
                           "Options:\n"
                           "  /ns             as the first argument: without the buttons \"Eigenen Level\n"
                           "                  machen\" and \"Eigenen Level laden\"\n"
                           "  /TestLevelLoadFunktionMitErweitertenFunktionen FILE\n"
                           "                  plays the level file FILE at once; when its last point is\n"
                           "                  collected the program ends, as it does on \"Spiel abbrechen\"\n"
                           "                  or Esc\n"
                           "  --record FILE   records the next run into FILE\n"
                           "  --replay FILE   plays the run in FILE back, up to the tick at which it ended;\n"
                           "                  Esc: back to the menu, P: pause\n")
        + QLatin1String(kSharedOptions)
        + QStringLiteral("\n"
                         "Keys:\n"
                         "  Player 1        arrow keys, Delete stops\n"
                         "  Player 2        W A S D, Q stops\n"
                         "  P               pause, P again: go on\n"
                         "  M               sound off and on again\n"
                         "  F1              keys and rules\n"
                         "  F11, Alt+Return  fullscreen and back\n"
                         "  The players' keys can be changed under \"Einstellungen\".\n");
    return page;
}

ProgramPage editorPage()
{
    ProgramPage page;
    page.german = {QStringLiteral("uko"), QStringLiteral("der Level-Editor für Zoppel"),
                   QStringLiteral("~/.local/share/Zoppel/zustand.ini\tdie zuletzt geöffneten Dateien\n"
                                  "*.lei\teigene Level, die das Spiel mit „Eigenen Level laden“ spielt\n"),
                   QStringLiteral("zoppel(6)")};
    page.english = {QStringLiteral("uko"),
                    QStringLiteral("The level editor for Zoppel. Its windows and texts are German; this part "
                                   "says the same in English."),
                    QStringLiteral("~/.local/share/Zoppel/zustand.ini\tthe files opened last\n"
                                   "*.lei\tlevels of your own, which the game plays with \"Eigenen Level laden\"\n"),
                    {}};
    page.englishHelp = QStringLiteral("Usage: uko [options]\n"
                                      "\n"
                                      "UKO, the level editor for Zoppel: paint levels with the mouse, load them\n"
                                      "and save them as .lei files.\n"
                                      "\n"
                                      "Options:\n")
        + QLatin1String(kSharedOptions)
        + QStringLiteral("\n"
                         "Mouse on the level:\n"
                         "  left            paints with the chosen tool\n"
                         "  right           paints floor\n"
                         "  middle          paints wall\n"
                         "  wheel           scrolls the level, with Shift sideways\n"
                         "  Ctrl+wheel      zooms in or out around the pointer\n"
                         "\n"
                         "View:\n"
                         "  Ctrl++, Ctrl+-  zooms in, zooms out (0.5 to 4 times)\n"
                         "  Ctrl+0          original size\n"
                         "  F11             fullscreen on and off\n"
                         "\n"
                         "Tools:\n"
                         "  B               pen\n"
                         "  R               rectangle (filled with Shift)\n"
                         "  L               line\n"
                         "  F               fill\n"
                         "  Esc             cancels a rectangle or a line\n");
    return page;
}

} // namespace manpage
