// Level collections: chosen from the menu, played as the stock levels are.
#include "Unit1.h"

#include "Move.h"
#include "anim.h"
#include "collectionchooser.h"
#include "dialogs.h"
#include "highscorefile.h"
#include "highscorekeeper.h"
#include "imagesets.h"
#include "runtape.h"
#include "statefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

QString TForm1::collectionsFolder()
{
    return collections::playerFolder();
}

QString TForm1::collectionScorePath(const LevelCollection &collection)
{
    // One table per folder, named by its place, beside the game's own table.
    return QFileInfo(HighScoreFile::standardPath())
        .dir()
        .filePath(QStringLiteral("bestenliste-sammlung-%1.json").arg(collections::placeId(collection.folder)));
}

// Both folders are read afresh at each call, the stock one first, so the player's collections
// follow the stock ones in the list. Leaving the dialog without accepting starts nothing.
void TForm1::chooseCollection()
{
    QStringList problems;
    // The folder name ends in "/", so simply appending the word gives a path below it.
    std::vector<LevelCollection> found =
        collections::readAll(Programmverzeichnis + QStringLiteral("collections"), &problems);
    for (LevelCollection &own : collections::readAll(collectionsFolder(), &problems))
        found.push_back(std::move(own));
    // Problems from both folders share one message, a line each, and whatever could be read is
    // still offered afterwards.
    if (!problems.isEmpty())
        toolkit::dialogs().showMessage(this, problems.join(QLatin1Char('\n')));
    CollectionChooser chooser(std::move(found), imagesets::tileSet(), [](const LevelCollection &collection) {
        const HighScores scores = HighScoreFile(collectionScorePath(collection)).load().scores;
        // A collection for 2 players looks in the two-player table, any other count in the
        // one-player table. With no entries the result is nullopt, which stays distinct from a
        // score of 0.
        const auto &entries = scores.entries(collection.players == 2 ? HighScores::Mode::TwoPlayers
                                                                      : HighScores::Mode::OnePlayer);
        return entries.empty() ? std::nullopt : std::optional<qint32>(entries.front().score);
    }, this);
    chooser.setReached([this](const LevelCollection &collection) {
        return m_reached.reached(ReachedLevels::collectionSet(collection), int(collection.levels.size()));
    });
    if (!toolkit::dialogs().runDialog(chooser))
        return;
    // Even an accepted dialog may come back without a choice, so the optional is tested before it
    // is dereferenced.
    if (const std::optional<LevelCollection> chosen = chooser.chosen())
        playCollection(*chosen, chooser.firstLevel());
}

void TForm1::playCollection(const LevelCollection &collection, int firstLevel)
{
    m_flow.runStart().collection(collection, firstLevel);
}
