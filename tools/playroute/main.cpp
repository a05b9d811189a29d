// Plays a scripted route through a level without a window and says how the
// run ended, for the designer who makes a level for people:
//   playroute [--leicht] [--modern] [--both] [--catches N] [--record FILE]
//             LEVEL (ROUTE-FILE | --plan | --careful)
// --plan makes a first route (nearest cheese first, chasers not minded),
// --careful one that no chaser catches under the settings played (with
// --both a modern route for both difficulties; --catches N lets N catches
// pass), and prints it before it is played. --modern plays the kind
// "Modern" (kept turns, finding chasers, lives by the difficulty), with
// --leicht before it at the easy difficulty. --record keeps the run, which
// the game replays.
#include "routeplan.h"

#include "lines.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

const char *endingName(replay::Ending ending)
{
    switch (ending) {
    case replay::Ending::Won:
        return "gewonnen";
    case replay::Ending::LeftField:
        return "verlassen";
    case replay::Ending::Lost:
        return "verloren";
    case replay::Ending::Aborted:
    case replay::Ending::Quit:
        break;
    }
    return "nicht geschafft";
}

int usage()
{
    std::fprintf(stderr, "Aufruf: playroute [--leicht] [--modern] [--both] [--catches N] [--record DATEI]\n"
                         "                 LEVEL (ROUTE-DATEI | --plan | --careful)\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    PlaySettings play;
    QString record;
    bool planned = false;
    bool careful = false;
    bool both = false;
    int catches = 0;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--modern")) {
            play = route::modern(play.difficulty);
        } else if (args[i] == QLatin1String("--leicht")) {
            play.difficulty = Difficulty::Easy;
        } else if (args[i] == QLatin1String("--record") && i + 1 < args.size()) {
            record = args[++i];
        } else if (args[i] == QLatin1String("--plan")) {
            planned = true;
        } else if (args[i] == QLatin1String("--catches") && i + 1 < args.size()) {
            catches = args[++i].toInt();
        } else if (args[i] == QLatin1String("--both")) {
            both = true;
        } else if (args[i] == QLatin1String("--careful")) {
            planned = careful = true;
        } else {
            files << args[i];
        }
    }
    if (files.size() != (planned ? 1 : 2))
        return usage();
    QString error;
    const std::optional<toolkit::Lines> level = toolkit::readLevelFile(files[0], &error);
    if (!level) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::optional<route::Route> steps;
    const HeadlessGame::Level played{*level, QFileInfo(files[0]).fileName(), false, false};
    if (planned) {
        // --both: a modern route for both its difficulties, the played one first.
        std::vector<PlaySettings> under{play};
        if (play.smartChasers && both)
            under.push_back(route::modern(play.difficulty == Difficulty::Easy ? Difficulty::Normal : Difficulty::Easy));
        steps = route::plan(played, careful ? under : std::vector<PlaySettings>(), catches, &error);
        if (!steps) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("%s\n", qPrintable(route::toText(*steps)));
    } else {
        QFile file(files[1]);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(files[1]), qPrintable(file.errorString()));
            return 1;
        }
        steps = route::parse(QString::fromUtf8(file.readAll()), &error);
        if (!steps) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(files[1]), qPrintable(error));
            return 1;
        }
    }
    replay::Recording taped;
    const route::Outcome end = route::play(played, play, *steps, kDemoTickLimit, &taped);
    std::printf("%s: Tick %lld, %d mal gefangen, %d Leben übrig, %d Punkte, %d Käse übrig, bei Schritt %zu von %zu\n",
                endingName(end.ending), qlonglong(end.ticks), end.catches, end.livesLeft, end.score, end.pointsLeft,
                end.nextStep, steps->size());
    if (!record.isEmpty() && !replay::writeRecordingFile(record, taped, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
