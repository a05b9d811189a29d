// Makes the kept runs of the stock levels anew, after a deliberate change of
// the rules or of the demo player: each level is played headless by the demo
// player, and its run is written as FOLDER/<level>.txt. The levels of each
// collection in the collections folder follow in the collection's order,
// their runs written as FOLDER/<collection>/<level>.txt.
#include "headlessgame.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace {

// Plays one level and writes its run to `target`; false when the level
// cannot be read or the run not written.
bool keepRun(const QString &path, const QString &name, bool stock, bool twoPlayers, const QString &target)
{
    QString error;
    const std::optional<toolkit::Lines> text = toolkit::readLevelFile(path, &error);
    HeadlessGame game({text.value_or(toolkit::Lines()), name, stock, twoPlayers});
    const replay::RunEnd end = text ? game.run(kDemoTickLimit) : replay::RunEnd{};
    if (!text || !replay::writeRecordingFile(target, game.recording(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    QString unfinished;
    if (end.ending != replay::Ending::Won) {
        const std::vector<QPoint> left = game.pointsLeft();
        unfinished = QStringLiteral(" (nicht durchgespielt, %1 Käse übrig").arg(left.size());
        // The first few tell the designer where the demo player gave up.
        for (size_t i = 0; i < std::min<size_t>(left.size(), 3); ++i)
            unfinished += QStringLiteral(", Zeile %1 Spalte %2").arg(left[i].y() + 1).arg(left[i].x() + 1);
        unfinished += QLatin1Char(')');
    }
    std::printf("%s: Tick %lld, %d Punkte%s\n", qPrintable(name), qlonglong(end.tick), end.score1,
                qPrintable(unfinished));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // No application object: the levels are played headless.
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: stockruns ORDNER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int failed = 0;
    for (const char *mode : {"ein", "lev"}) {
        for (int n = 1; n <= 5; ++n) {
            const QString name = QStringLiteral("%1%2.lev").arg(QLatin1String(mode)).arg(n);
            const QString target = folder.filePath(QString(name).replace(QStringLiteral(".lev"), QStringLiteral(".txt")));
            if (!keepRun(QStringLiteral(STOCK_LEVELS_DIR "/") + name, name, true,
                         QLatin1String(mode) == QLatin1String("lev"), target))
                ++failed;
        }
    }
    // A collection's level is not one of the game's own five: it is played
    // as a level of its own, and its run carries the level's text.
    const QDir collections(QStringLiteral(COLLECTIONS_DIR));
    for (const QString &collection : collections.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir levels(collections.filePath(collection));
        const QSettings order(levels.filePath(QStringLiteral("sammlung.ini")), QSettings::IniFormat);
        const bool twoPlayers = order.value(QStringLiteral("Spieler")).toInt() == 2;
        if (!folder.mkpath(collection)) {
            std::fprintf(stderr, "%s: Ordner nicht angelegt\n", qPrintable(folder.filePath(collection)));
            ++failed;
            continue;
        }
        for (QString name : order.value(QStringLiteral("Reihenfolge")).toStringList()) {
            name = name.trimmed();
            const QString target = folder.filePath(collection + QLatin1Char('/') + QFileInfo(name).completeBaseName()
                                                   + QStringLiteral(".txt"));
            if (!keepRun(levels.filePath(name), name, false, twoPlayers, target))
                ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
