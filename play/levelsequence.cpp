/*
 * Names the stock levels, words the messages around a won level, decides from the modes where a
 * win leads and tests what a level text holds. The functions keep no changing state and need no
 * order of calls. Texts are translated when asked for, so they follow the translator installed at
 * that moment.
 */
#include "levelsequence.h"

#include "cast.h"
#include "levelgeometry.h"
#include "lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace levelsequence {

QString stockLevelName(int number, bool twoPlayers)
{
    return (twoPlayers ? QStringLiteral("lev") : QStringLiteral("ein")) + QString::number(number)
        + level::kStockSuffix;
}

int stockLevelNumber(const QString &name)
{
    // Compares whole names, case included, so "ein3.lev" and "lev3.lev" both give 3, while
    // "Ein3.lev", "lev03.lev" or a name with a folder before it gives 0.
    for (int number = 1; number <= kStockLevels; ++number)
        if (name == stockLevelName(number, false) || name == stockLevelName(number, true))
            return number;
    return 0;
}

QString stockLevelTitle(int number, bool twoPlayers)
{
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in
    // translate below, whose context must be the same. Each table needs kStockLevels entries, as a
    // missing one would be a null pointer.
    static const char *const kOnePlayer[kStockLevels] = {
        QT_TRANSLATE_NOOP("levelsequence", "Der erste Käse"),
        QT_TRANSLATE_NOOP("levelsequence", "Zwei Kammern"),
        QT_TRANSLATE_NOOP("levelsequence", "Hinter der Tür"),
        QT_TRANSLATE_NOOP("levelsequence", "Die Kreuzung"),
        QT_TRANSLATE_NOOP("levelsequence", "Der Tresor"),
    };
    static const char *const kTwoPlayers[kStockLevels] = {
        QT_TRANSLATE_NOOP("levelsequence", "Gemeinsam los"),
        QT_TRANSLATE_NOOP("levelsequence", "Der Ring"),
        QT_TRANSLATE_NOOP("levelsequence", "Geteilte Wege"),
        QT_TRANSLATE_NOOP("levelsequence", "Vier Türen"),
        QT_TRANSLATE_NOOP("levelsequence", "Das Geisterhaus"),
    };
    if (number < 1 || number > kStockLevels)
        return {};
    return QCoreApplication::translate("levelsequence", (twoPlayers ? kTwoPlayers : kOnePlayer)[number - 1]);
}

QString stockSetName(bool twoPlayers)
{
    return twoPlayers ? QCoreApplication::translate("levelsequence", "Level für zwei")
                      : QCoreApplication::translate("levelsequence", "Level für einen");
}

QString allDoneText()
{
    return QCoreApplication::translate("levelsequence", "Alle Level geschafft!");
}

QString wonAloneText()
{
    return QCoreApplication::translate("levelsequence", "Gewonnen!");
}

QString winnerText(bool twoPlayers, qint32 points1, qint32 points2)
{
    if (!twoPlayers)
        return wonAloneText();
    if (points1 > points2)
        return QCoreApplication::translate("levelsequence", "Gewonnen, schwarze");
    if (points2 > points1)
        return QCoreApplication::translate("levelsequence", "Gewonnen, graue");
    return QCoreApplication::translate("levelsequence", "Gewonnen, Beide");
}

AfterWin afterWin(const Modes &modes)
{
    // An own level is asked for first, so it leads to the menu even when testLevel is set too.
    if (modes.ownLevel)
        return AfterWin::BackToMenu;
    if (modes.testLevel)
        return AfterWin::EndProgram;
    // With lastLevel 5, winning level 4 compares 5 > 5 and gives NextLevel; winning level 5 gives
    // AllDone.
    return modes.levelNumber + 1 > modes.lastLevel ? AfterWin::AllDone : AfterWin::NextLevel;
}

QString levelNumberCaption(int levelNumber, int lastLevel)
{
    return QString::number(std::min(levelNumber, lastLevel));
}

QString levelNameCaption(const QString &file)
{
    // Only the last extension goes: "a.b.lei" shows as "a.b".
    return QFileInfo(file).completeBaseName();
}

bool hasField(const toolkit::Lines &level)
{
    return std::any_of(level.all().begin(), level.all().end(), [](const QByteArray &line) { return !line.isEmpty(); });
}

QString noFieldMessage(const QString &file)
{
    return QCoreApplication::translate("levelsequence", "In der Datei „%1“ steht kein Level: sie ist leer.")
        .arg(QDir::toNativeSeparators(file));
}

bool isTwoPlayerLevel(const QByteArray &text)
{
    // Where and how often a letter stands does not matter; the first player letter that is missing
    // settles it.
    for (const cast::Figure &f : cast::kFigures)
        if (cast::isPlayer(f.number) && !text.contains(f.letter))
            return false;
    return true;
}

} // namespace levelsequence
