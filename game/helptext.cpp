/*
 * Builds the help page's text as a list of lines from the current key map, the pads and the rules.
 * The fixed lines are laid down first; the sentences on lives and pads are then inserted at fixed
 * indexes, and the whole is joined with line breaks. Adding or removing a fixed line therefore
 * means checking both indexes.
 */
#include "helptext.h"

#include <QCoreApplication>
#include <QStringList>

namespace help {

namespace {

// The context of the help page's texts in the translations.
struct HelpText {
    Q_DECLARE_TR_FUNCTIONS(HelpText)
};

QString playerKeys(const KeyMap &keys, int player, const QString &mouse)
{
    QStringList parts;
    for (KeyMap::Action action : KeyMap::kAllActions)
        parts << QStringLiteral("%1 %2").arg(actionName(action), keyName(keys.key(player, action)));
    // Mouse and keys go in with one arg call, so a percent sign in a key's name is not taken for a
    // marker.
    return HelpText::tr("Spieler %1 (%2): %3").arg(player).arg(mouse, parts.join(QStringLiteral(", ")));
}

} // namespace

QString title()
{
    return HelpText::tr("Steuerung und Regeln");
}

QString text(const KeyMap &keys, const QStringList &padsShown, bool withLives)
{
    QStringList lines = {
        playerKeys(keys, 1, HelpText::tr("schwarze Maus")),
        playerKeys(keys, 2, HelpText::tr("graue Maus")),
        HelpText::tr("P: Pause, noch einmal P: weiter. M: Ton aus und an. F1: diese Hilfe. "
                     "F11: Vollbild und zurück."),
        QString(),
        HelpText::tr("Eine Maus läuft in ihre Richtung, bis eine Wand sie aufhält oder eine andere Taste sie "
                     "lenkt. Jeder Käse bringt 10 Punkte; ist der letzte gesammelt, ist der Level geschafft."),
        HelpText::tr("Fängt dich eine Katze, kostet das 100 Punkte, die Schlange 200, das Gespenst 260; läufst "
                     "du selbst in das Gespenst, sind es 100. Die gefangene Maus und ihr Jäger kehren an ihren "
                     "Start zurück."),
        HelpText::tr("Ein Hebel öffnet und schließt die Türen seiner Farbe, höchstens einmal in der Sekunde. "
                     "Durch geschlossene Türen kommt nur das Gespenst."),
        HelpText::tr("Hat die Außenwand eine Lücke, kann die schwarze Maus dort hinaus: Das beendet das Spiel."),
    };
    // After the catch's price.
    if (withLives)
        lines.insert(6, HelpText::tr("Jeder Fang kostet die gefangene Maus auch ein Leben; alle 1.000 Punkte "
                                     "bringen ein neues, bis zu neun. Eine Maus ohne Leben verlässt das Feld; "
                                     "ist keine mehr übrig, ist das Spiel vorbei."));
    QStringList pads;
    const QStringList mice = {HelpText::tr("schwarze Maus"), HelpText::tr("graue Maus")};
    // The position in the list decides the mouse: an empty first entry and "Gamepad 1" as the
    // second give "Gamepad 1: graue Maus". Entries past the second are ignored.
    for (qsizetype i = 0; i < padsShown.size() && i < mice.size(); ++i)
        if (!padsShown.at(i).isEmpty())
            pads << QStringLiteral("%1: %2").arg(padsShown.at(i), mice.at(i));
    // Index 3 is the blank line before the rules, so the pads follow the keys. This insert comes
    // after the one at 6, which it would otherwise shift by one.
    if (!pads.isEmpty())
        lines.insert(3,
            pads.join(QStringLiteral(", "))
                + HelpText::tr(". Steuerkreuz oder linker Stick: laufen, "
                               "A: anhalten, Start: Pause, Zurück: "
                               "Spiel abbrechen."));
    return lines.join(QLatin1Char('\n'));
}

} // namespace help
