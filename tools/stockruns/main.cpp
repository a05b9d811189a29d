// Makes the kept runs of the stock levels anew, after a deliberate change of
// the rules or of the demo player: each level is played headless by the demo
// player, and its run is written as FOLDER/<level>.txt.
#include "headlessgame.h"

#include <QDir>

#include <cstdio>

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
            QString error;
            const std::optional<toolkit::Lines> text = toolkit::readLevelFile(QStringLiteral(STOCK_LEVELS_DIR "/") + name, &error);
            HeadlessGame game({text.value_or(toolkit::Lines()), name, true, QLatin1String(mode) == QLatin1String("lev")});
            const replay::RunEnd end = text ? game.run(kDemoTickLimit) : replay::RunEnd{};
            const QString target = folder.filePath(QString(name).replace(QStringLiteral(".lev"), QStringLiteral(".txt")));
            if (!text || !replay::writeRecordingFile(target, game.recording(), &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                ++failed;
                continue;
            }
            std::printf("%s: Tick %lld, %d Punkte\n", qPrintable(name), qlonglong(end.tick), end.score1);
        }
    }
    return failed == 0 ? 0 : 1;
}
