#include "levelbounds.h"
#include "levelcheck.h"

#include <benchmark/benchmark.h>

namespace {

// "Level prüfen" on the largest level the programs take: a walled room full
// of points, with a wall down the middle so that both the search and the list
// of points the mouse cannot reach are as long as they get.
toolkit::Lines levelAtTheBound()
{
    const int columns = toolkit::kMaxLevelColumns;
    const int lines = toolkit::kMaxLevelLines;
    std::vector<QByteArray> text(size_t(lines), QByteArray(columns, '_'));
    for (int line = 0; line < lines; ++line) {
        QByteArray &row = text[size_t(line)];
        if (line == 0 || line == lines - 1)
            row.fill('1');
        row[0] = row[columns / 2] = row[columns - 1] = '1';
    }
    text[1][1] = 'S';
    text[2][1] = 'W';
    text[3][1] = 'X';
    return toolkit::Lines(std::move(text));
}

void BM_LevelCheckAtTheBound(benchmark::State &state)
{
    const toolkit::Lines level = levelAtTheBound();
    for (auto _ : state)
        benchmark::DoNotOptimize(levelcheck::problems(level));
}
BENCHMARK(BM_LevelCheckAtTheBound)->Unit(benchmark::kMillisecond);

} // namespace
