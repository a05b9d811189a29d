#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "builtinlevel.h"
#include "hinter.h"
#include "imagecontrol.h"
#include "imagelist.h"
#include "keptframe.h"
#include "largeblocks.h"
#include "levelbounds.h"
#include "memo.h"
#include "playfield.h"
#include "sharpimage.h"
#include "standardsetup.h"
#include "tickcount.h"
#include "viewfollow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// A real level at the size bound: walls around and a wall every 25 lines
// with gaps, points spread over the whole of it, the mice in opposite
// corners and the chasers and the ghost spread between them. Played in the
// game's place it is seen through a view that scrolls as the mice run.
toolkit::Lines levelAtTheBound()
{
    const int columns = toolkit::kMaxLevelColumns;
    const int rows = toolkit::kMaxLevelLines;
    std::vector<QByteArray> lines(size_t(rows), QByteArray(columns, '0'));
    for (int r = 0; r < rows; ++r) {
        QByteArray &line = lines[size_t(r)];
        for (int k = 0; k < columns; ++k) {
            const bool border = r == 0 || k == 0 || r == rows - 1 || k == columns - 1;
            const bool innerWall = r % 25 == 0 && k % 40 > 4;
            if (border || innerWall)
                line[k] = '1';
            else if (r % 7 == 3 && k % 7 == 3)
                line[k] = '_'; // 28 × 28 points, within the table's thousand
        }
    }
    const struct {
        char letter;
        int line;
        int column;
    } placed[] = {{'S', 2, 2}, {'T', rows - 3, columns - 3}, {'W', 12, 150}, {'V', 150, 12},
                  {'U', 100, 100}, {'X', 60, 60}};
    for (const auto &p : placed)
        lines[size_t(p.line)][p.column] = p.letter;
    return toolkit::Lines(lines);
}

// The clock the engine reads: it starts past the engine's quiet period after
// its start, and every tick moves it on by the tick's 100 ms.
struct BenchClock {
    quint32 now = 1000;
    BenchClock() { toolkit::setTickSource([this] { return now; }); }
    ~BenchClock() { toolkit::setTickSource({}); }
};

// The game's playfield on a level, started, shown in a window of the game's
// playfield size, with its first frame painted.
struct GamePlayfield {
    BenchClock clock;
    QWidget window;
    Playfield field{new Tanim(&window)};
    toolkit::Memo &memo = *field.Memo1;
    toolkit::ImageControl &display = *field.display;
    toolkit::ImageList &sprites = *field.sprites;
    TEreignis &hub = *field.Ereignis1;
    Tanim *anim1 = field.anim1;
    TMove &move1 = *field.Move1;

    explicit GamePlayfield(const toolkit::Lines &level = builtinLevel())
    {
        field.tiles->setImages(tileImages());
        field.sprites->setImages(spriteImages());
        memo.setLines(level);
        field.setUp(SetupFor::Game);
        anim1->setPlace(QSize(700, 520)); // as the game's window has it
        window.resize(700, 520);
        window.show();
        startLevel();
        clock.now += 1000; // past the quiet period after the start
        QCoreApplication::processEvents();
    }

    // The maze as a picture of its own: the game draws it straight into its
    // frame, the plain copy and the frame from nothing start from this.
    QImage mazePicture()
    {
        field.hinter1->ANzeigen();
        return display.picture();
    }

    void startLevel()
    {
        anim1->start = false;
        move1.los();
    }
};

// All twelve figures of the game on the playfield, beside the six the level places.
void showTwelveFigures(GamePlayfield &p)
{
    for (int n = 7; n <= 12; ++n) {
        TFigur &f = *p.anim1->figur(n);
        f.setX(40 + 40 * n);
        f.setY(100);
        f.anzeigen = true;
    }
}

// One tick of the game as the player sees it: the chasers steer towards the
// nearer mouse, the engine moves everyone and collects, the animator
// recomposes what changed and the window paints it. Both mice run straight
// on and take a new direction where a wall refuses them; a catch sends both
// figures back, and when the last point is gone the points come back.
struct GameTick {
    GamePlayfield p;
    int catches = 0;
    int points = 0;
    int scrolls = 0;
    quint32 turns = 12345;

    explicit GameTick(const toolkit::Lines &level = builtinLevel())
        : p(level)
    {
        showTwelveFigures(p);
        p.anim1->figur(11)->setX(300);
        p.anim1->figur(12)->setX(400);
        p.move1.FigurMove(1)->xBewegung = 10;
        p.move1.FigurMove(2)->yBewegung = 10;
        p.hub.OnPunkt_gesammelt = [this](TFigur *, qint32) { ++points; };
        p.hub.OnFigurenKollision = [this](TFigur *sender, TFigur *other) {
            ++catches;
            for (int n = 1; n <= TMove::kFigureCount; ++n)
                if (p.anim1->figur(n) == sender || p.anim1->figur(n) == other)
                    p.move1.FigurMove(n)->Autosetzen();
        };
        p.hub.OnAlle_Punkte_gesammelt = [this](TMoveFigur *) {
            for (int i = 1; i <= p.anim1->Punktanzahl; ++i)
                p.anim1->SetGef(i, 0);
        };
    }

    void run()
    {
        const QPoint before[] = {position(1), position(2)};
        const std::vector<playfield::ViewPane> view = p.anim1->view().panes();
        steer();
        p.move1.los();
        // The window paints the squares, as the event loop would after the tick.
        QCoreApplication::sendPostedEvents();
        p.clock.now += 100;
        if (p.anim1->view().panes() != view)
            ++scrolls;
        for (int n : {1, 2})
            if (position(n) == before[n - 1])
                turn(n);
    }

    QPoint position(int n) const { return {p.anim1->figur(n)->x(), p.anim1->figur(n)->y()}; }

    void steer()
    {
        TFigur *mouse1 = p.anim1->figur(1);
        TFigur *mouse2 = p.anim1->figur(2);
        for (int n : {3, 4, 11, 12}) {
            const TFigur *target = p.move1.Naher(mouse1, mouse2, p.anim1->figur(n));
            p.move1.FigurMove(n)->xyintelmove(target->x(), target->y());
        }
    }

    // A refused mouse takes one of the other three directions, picked by a
    // fixed sequence so that every run moves alike.
    void turn(int n)
    {
        static const QPoint kDirections[] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
        TMoveFigur &r = *p.move1.FigurMove(n);
        turns = turns * 1103515245u + 12345u;
        const QPoint d = kDirections[(turns >> 16) % 4];
        r.xBewegung = d.x();
        r.yBewegung = d.y();
    }
};

// On the X window system the server moves and shows the window's pixels:
// its work for the game is a part of a tick's cost. Run there (tools/
// bench-on-x11), the process of the X server is given, and the CPU time the
// scheduler counted for it while a benchmark ran is kept as the counter
// "xserver" (seconds per iteration).
struct ServerWork {
    QString process = qEnvironmentVariable("ZOPPEL_X_SERVER_PID");
    qint64 from = nanoseconds();

    qint64 nanoseconds() const
    {
        if (process.isEmpty())
            return 0;
        qint64 sum = 0;
        const QString tasks = QStringLiteral("/proc/%1/task").arg(process);
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
            if (stat.open(QIODevice::ReadOnly))
                sum += stat.readAll().split(' ').value(0).toLongLong();
        }
        return sum;
    }

    void count(benchmark::State &state) const
    {
        if (process.isEmpty())
            return;
        // What the game asked of the server is done once it answers.
        QGuiApplication::sync();
        state.counters["xserver"] =
            benchmark::Counter(double(nanoseconds() - from) * 1e-9, benchmark::Counter::kAvgIterations);
    }
};

void tickBenchmark(benchmark::State &state, const toolkit::Lines &level)
{
    GameTick tick(level);
    QGuiApplication::sync();
    const ServerWork server;
    for (auto _ : state)
        tick.run();
    server.count(state);
    // Shows that the scene stays alive: mice collect, chasers catch.
    state.counters["points"] = benchmark::Counter(tick.points, benchmark::Counter::kAvgIterations);
    state.counters["catches"] = benchmark::Counter(tick.catches, benchmark::Counter::kAvgIterations);
    state.counters["scrolls"] = benchmark::Counter(tick.scrolls, benchmark::Counter::kAvgIterations);
}

void BM_TickStock(benchmark::State &state)
{
    tickBenchmark(state, builtinLevel());
}
// The whole process's CPU: on the X window system a thread of Qt's reads
// the server's events.
BENCHMARK(BM_TickStock)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_TickAtTheBound(benchmark::State &state)
{
    tickBenchmark(state, levelAtTheBound());
}
BENCHMARK(BM_TickAtTheBound)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// What a view gliding by one step costs the window system alone: the shown
// field's pixels moved on by four pixels and the strip that comes into view
// painted, back and forth. A tick at the bound moves its view so nearly
// every tick; the offscreen window system moves the pixels by copying them.
void BM_FieldMovedByAStep(benchmark::State &state)
{
    GamePlayfield p;
    QGuiApplication::sync();
    const ServerWork server;
    int step = 4;
    for (auto _ : state) {
        p.anim1->scroll(step, 0);
        QCoreApplication::sendPostedEvents();
        step = -step;
    }
    server.count(state);
}
BENCHMARK(BM_FieldMovedByAStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_BackgroundCopy(benchmark::State &state)
{
    GamePlayfield p;
    const QImage background = p.mazePicture();
    QImage target(700, 520, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, background);
    }
    benchmark::DoNotOptimize(target.bits());
}
BENCHMARK(BM_BackgroundCopy)->Unit(benchmark::kMicrosecond);

// The whole frame composed anew from the stock level's scene: maze, twelve
// figures and 84 points, into a frame buffer that is already there.
void BM_FrameFromNothing(benchmark::State &state)
{
    GamePlayfield p;
    showTwelveFigures(p);
    std::vector<playfield::SpritePlace> figures;
    for (int n = 1; n <= Tanim::kFigureCount; ++n) {
        const TFigur &f = *p.anim1->figur(n);
        figures.push_back({f.anzeigen ? f.bild + f.animation : -1, QPoint(f.x(), f.y())});
    }
    std::vector<playfield::SpritePlace> points;
    for (int i = 1; i <= p.anim1->Punktanzahl; ++i)
        points.push_back({p.anim1->Punktanimation, QPoint(p.anim1->GetPunkt(i).x, p.anim1->GetPunkt(i).y)});
    const playfield::FrameScene scene{p.mazePicture(), &p.sprites, figures, points};
    playfield::KeptFrame frame;
    for (auto _ : state) {
        frame.forget();
        benchmark::DoNotOptimize(frame.show(scene, p.anim1->size()));
    }
}
BENCHMARK(BM_FrameFromNothing)->Unit(benchmark::kMicrosecond);

// A level start as the game does it: figures placed, points found, "Lade...",
// the maze built and the first frame composed and painted.
void levelStartBenchmark(benchmark::State &state, const toolkit::Lines &level)
{
    GamePlayfield p(level);
    for (auto _ : state) {
        p.startLevel();
        QCoreApplication::processEvents();
    }
}

void BM_LevelStart(benchmark::State &state)
{
    levelStartBenchmark(state, builtinLevel());
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMicrosecond);

void BM_LevelStartAtTheBound(benchmark::State &state)
{
    levelStartBenchmark(state, levelAtTheBound());
}
BENCHMARK(BM_LevelStartAtTheBound)->Unit(benchmark::kMillisecond);

// A field's worth of the maze at the size bound drawn from the level text, as
// a view does when it has scrolled a whole field on: each time another part,
// walking over the level, not on the cells' edges.
void BM_MazePartAtTheBound(benchmark::State &state)
{
    GamePlayfield p(levelAtTheBound());
    const QSize field(700, 520);
    QImage picture(field, QImage::Format_RGB32);
    const QSize level(toolkit::kMaxLevelColumns * 20, toolkit::kMaxLevelLines * 20);
    int step = 0;
    for (auto _ : state) {
        const QPoint from((step * 130 + 7) % (level.width() - field.width()),
                          (step * 90 + 3) % (level.height() - field.height()));
        p.field.hinter1->drawPart(QRect(from, field), picture, QPoint(0, 0));
        ++step;
    }
    benchmark::DoNotOptimize(picture.bits());
}
BENCHMARK(BM_MazePartAtTheBound)->Unit(benchmark::kMicrosecond);

// The whole shown playfield painted into the window, as when it is uncovered.
void BM_PaintShownPlayfield(benchmark::State &state)
{
    GamePlayfield p;
    for (auto _ : state)
        p.anim1->repaint();
}
BENCHMARK(BM_PaintShownPlayfield)->Unit(benchmark::kMicrosecond);

// The stock frame painted sharp at the 1920 × 1080 screen's factor, 1.75:
// the squares one figure's step changes, and the whole frame.
void sharpBenchmark(benchmark::State &state, const QRect &part)
{
    GamePlayfield p;
    const QImage frame = p.anim1->frame();
    const qreal factor = 1.75;
    QImage target(frame.size() * factor, QImage::Format_RGB32);
    target.setDevicePixelRatio(factor);
    for (auto _ : state) {
        QPainter painter(&target);
        toolkit::drawSharp(painter, part.topLeft(), frame, part);
    }
    benchmark::DoNotOptimize(target.bits());
}

void BM_SharpStep(benchmark::State &state)
{
    sharpBenchmark(state, QRect(340, 240, 40, 20));
}
BENCHMARK(BM_SharpStep)->Unit(benchmark::kMicrosecond);

void BM_SharpFrame(benchmark::State &state)
{
    sharpBenchmark(state, QRect(0, 0, 700, 520));
}
BENCHMARK(BM_SharpFrame)->Unit(benchmark::kMicrosecond);

// Shows the runs as usual and keeps each repetition's CPU time per
// iteration: the ratios take the median of them, so they depend neither on
// what else the machine is doing nor on one unlucky repetition.
class KeepingReporter : public benchmark::ConsoleReporter
{
public:
    KeepingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            const double perIteration = run.cpu_accumulated_time / double(run.iterations);
            if (run.run_type == Run::RT_Iteration) {
                repetitions[run.run_name.function_name].push_back(perIteration);
                const auto server = run.counters.find("xserver");
                if (server != run.counters.end())
                    serverRepetitions[run.run_name.function_name].push_back(server->second.value);
            }
            // Only the aggregates come when asked for them alone: then their median.
            else if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = perIteration;
        }
    }

    double median(const std::string &name) const
    {
        const auto it = repetitions.find(name);
        if (it == repetitions.end() || it->second.empty()) {
            const auto reported = medians.find(name);
            return reported == medians.end() ? 0.0 : reported->second;
        }
        return middle(it->second);
    }

    // The median of the game's and the X server's time together, per repetition.
    double medianWithServer(const std::string &name) const
    {
        const auto own = repetitions.find(name);
        const auto server = serverRepetitions.find(name);
        if (own == repetitions.end() || server == serverRepetitions.end() || own->second.size() != server->second.size())
            return 0.0;
        std::vector<double> both = own->second;
        for (size_t i = 0; i < both.size(); ++i)
            both[i] += server->second[i];
        return middle(both);
    }

    static double middle(std::vector<double> times)
    {
        const size_t half = times.size() / 2;
        std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(half), times.end());
        if (times.size() % 2 == 1)
            return times[half];
        const double upper = times[half];
        return (upper + *std::max_element(times.begin(), times.begin() + std::ptrdiff_t(half))) / 2;
    }

    std::map<std::string, std::vector<double>> repetitions;
    std::map<std::string, std::vector<double>> serverRepetitions;
    std::map<std::string, double> medians;
};

void printRatio(const char *label, double part, double whole, const char *target)
{
    if (part > 0 && whole > 0)
        std::printf("%-30s = %8.4f   %s\n", label, part / whole, target);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::reuseLargeBlocks(); // as the programs do
    QApplication app(argc, argv);
    // Five repetitions unless asked otherwise: the ratios are their medians.
    // The repetitions of all benchmarks run in a shuffled order, so a ratio's
    // two sides see the machine alike even when its load drifts.
    std::vector<char *> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    for (std::string *given : {&repetitions, &interleaving}) {
        const std::string flag = given->substr(0, given->find('='));
        const bool asked = std::any_of(arguments.begin() + 1, arguments.end(),
                                       [&](const char *a) { return std::string(a).rfind(flag, 0) == 0; });
        if (!asked)
            arguments.insert(arguments.begin() + 1, given->data());
    }
    argc = int(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto time = [&](const char *name) { return reporter.median(name); };
    const double copy = time("BM_BackgroundCopy");
    const double tick = time("BM_TickStock");
    std::printf("\nEach the median of its repetitions, against one plain copy of the 700 x 520 maze picture:\n");
    printRatio("tick, stock level/copy", tick, copy, "(target: at most 0.25)");
    printRatio("tick at the bound/copy", time("BM_TickAtTheBound"), copy, "");
    printRatio("frame from nothing/copy", time("BM_FrameFromNothing"), copy, "(target: at most 4)");
    printRatio("level start/copy", time("BM_LevelStart"), copy, "");
    printRatio("painting the shown field/copy", time("BM_PaintShownPlayfield"), copy, "");
    printRatio("sharp step at 1.75/copy", time("BM_SharpStep"), copy, "");
    printRatio("sharp frame at 1.75/copy", time("BM_SharpFrame"), copy, "");
    printRatio("level start at the bound/copy", time("BM_LevelStartAtTheBound"), copy, "");
    printRatio("a field of maze drawn/copy", time("BM_MazePartAtTheBound"), copy, "");
    std::printf("\n");
    printRatio("tick at the bound/stock tick", time("BM_TickAtTheBound"), tick, "(target: at most 2)");
    printRatio("field moved by a step/stock tick", time("BM_FieldMovedByAStep"), tick,
               "(the part of a tick at the bound that the window system's scrolling costs)");
    auto withServer = [&](const char *name) { return reporter.medianWithServer(name); };
    printRatio("with the X server's work", withServer("BM_TickAtTheBound"), withServer("BM_TickStock"),
               "(the same ticks, the game's CPU and the X server's for it together)");
    printRatio("field moved, with the X server", withServer("BM_FieldMovedByAStep"), withServer("BM_TickStock"), "");
    printRatio("tick at the bound/100 ms", time("BM_TickAtTheBound"), 0.1, "(must stay well below 1)");
    printRatio("level check/frame", time("BM_LevelCheckAtTheBound"), time("BM_FrameFromNothing"),
               "(\"Level prüfen\" at the size bound)");
    return 0;
}
