#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "builtinlevel.h"
#include "hinter.h"
#include "imagecontrol.h"
#include "imagelist.h"
#include "memo.h"
#include "playfield.h"
#include "standardsetup.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Plain squares stand in for the art: opaque tiles, sprites with a
// transparent border so that drawing them blends like the real ones.
QList<QImage> tileImages()
{
    QList<QImage> tiles;
    for (int i = 0; i < 8; ++i) {
        QImage tile(20, 20, QImage::Format_ARGB32);
        tile.fill(QColor::fromHsv(i * 40, 200, 200));
        tiles << tile;
    }
    return tiles;
}

QList<QImage> spriteImages()
{
    QList<QImage> sprites;
    for (int i = 0; i < 24; ++i) {
        QImage sprite(20, 20, QImage::Format_ARGB32);
        sprite.fill(Qt::transparent);
        if (i != 14 && i != 17) { // the blank images of the game's set
            QPainter painter(&sprite);
            painter.fillRect(3, 3, 14, 14, QColor::fromHsv(i * 15, 255, 160));
        }
        sprites << sprite;
    }
    return sprites;
}

// The game's playfield on the built-in level, started and with its first frame shown.
struct GamePlayfield {
    Playfield field{new Tanim};
    toolkit::Memo &memo = *field.Memo1;
    toolkit::ImageControl &display = *field.display;
    Thinter &hinter1 = *field.hinter1;
    TEreignis &hub = *field.Ereignis1;
    Tanim &anim1 = *field.anim1;
    TMove &move1 = *field.Move1;

    GamePlayfield()
    {
        field.tiles->setImages(tileImages());
        field.sprites->setImages(spriteImages());
        memo.setLines(builtinLevel());
        field.setUp(SetupFor::Game);
        startLevel();
    }

    void startLevel()
    {
        anim1.start = false;
        move1.los();
    }
};

// All twelve figures of the game on the playfield, beside the six the level places.
void showTwelveFigures(GamePlayfield &p)
{
    for (int n = 7; n <= 12; ++n) {
        TFigur &f = *p.anim1.figur(n);
        f.setX(40 + 40 * n);
        f.setY(100);
        f.anzeigen = true;
    }
}

void BM_Frame(benchmark::State &state)
{
    GamePlayfield p;
    showTwelveFigures(p);
    for (auto _ : state)
        p.anim1.go();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_BackgroundCopy(benchmark::State &state)
{
    GamePlayfield p;
    const QImage background = p.display.picture();
    QImage target(700, 520, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, background);
    }
    benchmark::DoNotOptimize(target.bits());
}
BENCHMARK(BM_BackgroundCopy)->Unit(benchmark::kMicrosecond);

// One tick's worth of engine work on the built-in level: both mice run to and
// fro, turning where a wall refuses them, the four chasers steer towards the
// nearer mouse, and los moves everyone. Catches send both figures back, as in
// the game; when the last point is gone the points come back.
struct EngineTick {
    GamePlayfield p;
    int catches = 0;
    int points = 0;

    EngineTick()
    {
        showTwelveFigures(p);
        p.anim1.figur(11)->setX(300);
        p.anim1.figur(12)->setX(400);
        p.move1.FigurMove(1)->xBewegung = 10;
        p.move1.FigurMove(2)->yBewegung = 10;
        p.hub.OnPunkt_gesammelt = [this](TFigur *, qint32) { ++points; };
        p.hub.OnFigurenKollision = [this](TFigur *sender, TFigur *other) {
            ++catches;
            for (int n = 1; n <= TMove::kFiguren; ++n)
                if (p.anim1.figur(n) == sender || p.anim1.figur(n) == other)
                    p.move1.FigurMove(n)->Autosetzen();
        };
        p.hub.OnAlle_Punkte_gesammelt = [this](TMoveFigur *) {
            for (int i = 1; i <= p.anim1.Punktanzahl; ++i)
                p.anim1.SetGef(i, 0);
        };
        // Without the maze picture the frame gives up at once; what it still
        // costs is measured alone by BM_FailedFrame and taken off.
        p.hinter1.anzeigeImage = nullptr;
    }

    void steer()
    {
        TFigur *mouse1 = p.anim1.figur(1);
        TFigur *mouse2 = p.anim1.figur(2);
        for (int n : {3, 4, 11, 12}) {
            TFigur *chaser = p.anim1.figur(n);
            const TFigur *target = p.move1.Naher(mouse1, mouse2, chaser);
            p.move1.FigurMove(n)->xyintelmove(target->x(), target->y());
        }
    }

    void turnWhenRefused()
    {
        for (int n : {1, 2}) {
            TMoveFigur &r = *p.move1.FigurMove(n);
            const TFigur &f = *p.anim1.figur(n);
            if (r.xBewegung != 0 && f.x() != f.xAlt())
                r.xBewegung = -r.xBewegung;
            if (r.yBewegung != 0 && f.y() != f.yAlt())
                r.yBewegung = -r.yBewegung;
        }
    }
};

void BM_EngineStep(benchmark::State &state)
{
    EngineTick tick;
    for (auto _ : state) {
        tick.steer();
        tick.p.move1.los();
        tick.turnWhenRefused();
    }
    // Shows that the scene stays alive: mice collect, chasers catch.
    state.counters["points"] = benchmark::Counter(tick.points, benchmark::Counter::kAvgIterations);
    state.counters["catches"] = benchmark::Counter(tick.catches, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

void BM_FailedFrame(benchmark::State &state)
{
    EngineTick tick;
    for (auto _ : state)
        tick.p.anim1.go();
}
BENCHMARK(BM_FailedFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelStart(benchmark::State &state)
{
    GamePlayfield p;
    for (auto _ : state)
        p.startLevel();
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMicrosecond);

// Shows the runs as usual and keeps each one's CPU time per iteration: the
// ratios should not depend on what else the machine is doing.
class KeepingReporter : public benchmark::ConsoleReporter
{
public:
    KeepingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds[run.benchmark_name()] = run.cpu_accumulated_time / double(run.iterations);
    }

    std::map<std::string, double> seconds;
};

void printRatio(const char *label, double part, double whole, const char *target)
{
    if (part > 0 && whole > 0)
        std::printf("%-18s = %8.4f   %s\n", label, part / whole, target);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto time = [&](const char *name) {
        const auto it = reporter.seconds.find(name);
        return it == reporter.seconds.end() ? 0.0 : it->second;
    };
    const double frame = time("BM_Frame");
    std::printf("\n");
    printRatio("frame/copy", frame, time("BM_BackgroundCopy"), "(target: at most 4)");
    printRatio("engine step/frame", time("BM_EngineStep") - time("BM_FailedFrame"), frame,
               "(target: under 0.1)");
    printRatio("level start/frame", time("BM_LevelStart"), frame, "");
    return 0;
}
