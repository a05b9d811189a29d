// Ticks per second of a headless run: the demo player's runs of "Level
// prüfen" and of the stock-level tests, and a kept run replayed, where only
// the rules and the engine take time.
#include "headlessgame.h"
#include "levelsequence.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const char *const kStockLevels[] = {"ein1", "ein2", "ein3", "ein4", "ein5", "lev1", "lev2", "lev3", "lev4", "lev5"};

QByteArray joined(const toolkit::Lines &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines.all())
        text += line;
    return text;
}

HeadlessGame::Level levelFile(const QString &path, const QString &name, bool stock)
{
    QString error;
    const std::optional<toolkit::Lines> text = toolkit::readLevelFile(path, &error);
    if (!text)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    const toolkit::Lines lines = text.value_or(toolkit::Lines());
    // Stock levels by their name, as the sequence plays them; any other by its letters.
    const bool twoPlayers = stock ? name.startsWith(QLatin1String("lev"))
                                  : levelsequence::isTwoPlayerLevel(joined(lines));
    return {lines, name, stock, twoPlayers};
}

HeadlessGame::Level stockLevel(int index)
{
    const QString name = QLatin1String(kStockLevels[index]) + QLatin1String(".lev");
    return levelFile(QStringLiteral(STOCK_LEVELS_DIR "/") + name, name, true);
}

// Plays `level` once per iteration and reports the ticks it ran per second.
void playAndCount(benchmark::State &state, const HeadlessGame::Level &level,
                  const std::optional<replay::Recording> &replayOf = {})
{
    qint64 ticks = 0;
    replay::RunEnd end;
    for (auto _ : state) {
        HeadlessGame game(level, replayOf);
        end = game.run(kDemoTickLimit);
        ticks += end.tick;
    }
    state.counters["ticks/s"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["ticks"] = double(end.tick);
    state.SetLabel(end.ending == replay::Ending::Won ? "gewonnen" : "nicht durchgespielt");
}

void BM_DemoOnStockLevel(benchmark::State &state)
{
    playAndCount(state, stockLevel(int(state.range(0))));
}
BENCHMARK(BM_DemoOnStockLevel)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

void BM_ReplayOfAKeptStockRun(benchmark::State &state)
{
    const HeadlessGame::Level level = stockLevel(int(state.range(0)));
    QString error;
    const std::optional<replay::Recording> kept = replay::readRecordingFile(
        QStringLiteral(RECORDED_RUNS_DIR "/") + QString(level.name).replace(".lev", ".txt"), &error);
    if (!kept) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    playAndCount(state, level, kept);
}
BENCHMARK(BM_ReplayOfAKeptStockRun)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// "Level prüfen" on a level of 200 × 200 cells full of points, as the editor
// runs it, with the mouse in one corner and a cat in the other.
void BM_DemoAtTheBound(benchmark::State &state)
{
    HeadlessGame::Level level = levelFile(QStringLiteral(AT_THE_BOUND_LEVEL), QString(), false);
    QByteArray first = level.text.at(1);
    QByteArray last = level.text.at(level.text.count() - 2);
    first[1] = 'S';
    last[last.size() - 2] = 'U';
    level.text.set(1, first);
    level.text.set(level.text.count() - 2, last);
    playAndCount(state, level);
}
BENCHMARK(BM_DemoAtTheBound)->Unit(benchmark::kMillisecond);

} // namespace

// No application object: a headless run needs none.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
