#include "pages.h"

namespace manpage {

ProgramPage gamePage()
{
    ProgramPage page;
    page.german = {QStringLiteral("zoppel"), QStringLiteral("das Labyrinthspiel für einen oder zwei Spieler"),
        QStringLiteral("~/.config/Zoppel/Zoppel.conf\tdie Einstellungen, Gruppe [Spiel]\n"
                       "~/.local/share/Zoppel/bestenliste.json\tdie Bestenliste\n"
                       "~/.local/share/Zoppel/Sammlungen/\tdie Levelsammlungen des Spielers\n"
                       "/usr/share/zoppel/\tdie Level, Töne und Sammlungen, die das Spiel mitbringt\n"),
        QStringLiteral("uko(6)")};
    page.english = {QStringLiteral("zoppel"),
        QStringLiteral("The maze game for one or two players, in English where the desktop "
                       "speaks English, in German elsewhere."),
        QStringLiteral("~/.config/Zoppel/Zoppel.conf\tthe settings, group [Spiel]\n"
                       "~/.local/share/Zoppel/bestenliste.json\tthe high scores\n"
                       "~/.local/share/Zoppel/Sammlungen/\tthe player's level collections\n"
                       "/usr/share/zoppel/\tthe levels, sounds and collections the game ships with\n"),
        {}};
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
        QStringLiteral("The level editor for Zoppel, in English where the desktop speaks "
                       "English, in German elsewhere."),
        QStringLiteral("~/.local/share/Zoppel/zustand.ini\tthe files opened last\n"
                       "*.lei\tlevels of your own, which the game plays with \"Eigenen Level laden\"\n"),
        {}};
    return page;
}

} // namespace manpage
