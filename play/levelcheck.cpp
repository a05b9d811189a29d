#include "levelcheck.h"

#include "Move.h"
#include "cast.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace levelcheck {

namespace {

// The context of this file's texts in the translations.
struct CheckTexts {
    Q_DECLARE_TR_FUNCTIONS(CheckTexts)
};

constexpr int kCell = level::kCellSize;
constexpr int kStep = level::kPlayerStep;

// A cell that does not exist, as past the end of a short line, counts as no wall.
bool isWall(std::optional<char> c)
{
    return c && level::isWall(*c);
}

// A door and the lever that flips it; `closedAtStart` tells which of the
// pair is shut until the lever is first used.
struct Door {
    QPoint at;
    int lever; // its index in cast::kLevers
    bool closedAtStart;
};

// One node of the search. The levers belong to it because the same place can lead on or not,
// depending on which doors are shut.
struct State {
    int x;
    int y;
    int flipped; // bit 0: blue lever used an odd number of times, bit 1: yellow
};

bool meets(QPoint a, QPoint b)
{
    return Move::overlaps(a.x(), a.y(), b.x(), b.y(), level::kMeetingMargin, kCell);
}

QPoint pixels(Cell c)
{
    return {c.column * kCell, c.line * kCell};
}

// The doors of a level and their levers, as the search sees them.
class Doors
{
public:
    // Figures that the level lacks are left out: a missing lever stays empty and can never be
    // used, so its doors keep the state they start in. `lever` is both the index in m_levers and
    // the bit number in State::flipped.
    explicit Doors(const toolkit::Lines &level)
    {
        for (size_t lever = 0; lever < cast::kLevers.size(); ++lever) {
            const cast::Figure &leverFigure = *cast::figure(cast::kLevers[lever]);
            if (const std::optional<Cell> at = startCell(level, leverFigure.letter))
                m_levers[lever] = pixels(*at);
            for (int door : cast::doorsOf(leverFigure.number)) {
                const cast::Figure &d = *cast::figure(door);
                if (const std::optional<Cell> cell = startCell(level, d.letter))
                    m_doors.push_back({pixels(*cell), int(lever), d.role == cast::Role::DoorClosed});
            }
        }
    }

    bool onLever(QPoint p, int lever) const { return m_levers[lever] && meets(p, *m_levers[lever]); }

    bool closedAt(QPoint p, int flipped) const
    {
        return std::any_of(m_doors.begin(), m_doors.end(), [&](const Door &d) {
            // An odd number of uses turns the starting state round. A door shut at the start whose
            // lever is number 1 is open when `flipped` is 2 or 3, and shut when it is 0 or 1.
            const bool closed = d.closedAtStart != bool(flipped & (1 << d.lever));
            return closed && meets(p, d.at);
        });
    }

private:
    std::vector<Door> m_doors;
    std::optional<QPoint> m_levers[cast::kLevers.size()];
};

// Which point lies on which cell, so that a position finds the points under
// it without looking at every point: the search stays linear in the cells.
class PointGrid
{
public:
    // Cells without a point hold kNone; the others hold the point's index in `points`, which
    // unreachablePoints() also uses for `collected`.
    PointGrid(const toolkit::Lines &level, const std::vector<Cell> &points)
        : m_columns(level.width())
        , m_lines(level.count())
        , m_point(size_t(m_columns) * size_t(m_lines), kNone)
    {
        for (size_t i = 0; i < points.size(); ++i)
            m_point[index(points[i].column, points[i].line)] = int(i);
    }

    // Calls `collect` with each point that a player standing at `p` touches:
    // at most the four cells that its box overlaps.
    template <typename Collect>
    void forEachPointUnder(QPoint p, Collect collect) const
    {
        for (int line = cellBelow(p.y() - kCell + 1); line <= cellBelow(p.y() + kCell - 1); ++line)
            for (int column = cellBelow(p.x() - kCell + 1); column <= cellBelow(p.x() + kCell - 1); ++column)
                if (column >= 0 && column < m_columns && line >= 0 && line < m_lines
                    && m_point[index(column, line)] != kNone)
                    collect(size_t(m_point[index(column, line)]));
    }

private:
    static constexpr int kNone = -1;

    static int cellBelow(int pixel) { return pixel >= 0 ? pixel / kCell : -((-pixel + kCell - 1) / kCell); }
    size_t index(int column, int line) const { return size_t(line) * size_t(m_columns) + size_t(column); }

    int m_columns;
    int m_lines;
    std::vector<int> m_point;
};

// The positions the search has been at, for each state of the levers. A
// player stands on the 10-pixel grid, at most one step outside the field.
class Positions
{
public:
    // Each direction has room for one step before the field and one after it. With steps of 10 and
    // a width of 200 that is 220 / 10 + 1 = 23 places, for x from -10 to 210.
    Positions(int width, int height)
        : m_across((width + 2 * kStep) / kStep + 1)
        , m_flags(size_t(m_across) * size_t((height + 2 * kStep) / kStep + 1), 0)
    {
    }

    // False when `s` was seen before.
    bool insert(State s)
    {
        // Adding a step shifts the smallest coordinate, -kStep, to index 0. Coordinates must be
        // multiples of kStep, or two positions would share a byte.
        uchar &flags = m_flags[size_t((s.y + kStep) / kStep) * size_t(m_across) + size_t((s.x + kStep) / kStep)];
        // One byte serves all lever states of a position: `flipped` runs from 0 to 3 for two
        // levers and selects bit 1, 2, 4 or 8.
        const uchar bit = uchar(1 << s.flipped);
        if (flags & bit)
            return false;
        flags |= bit;
        return true;
    }

private:
    int m_across;
    std::vector<uchar> m_flags;
};

// Long lists of the same kind of problem are cut, so the box stays readable.
constexpr int kMaxListed = 8;

void addListed(QStringList &out, const QStringList &found)
{
    for (int i = 0; i < std::min<int>(kMaxListed, int(found.size())); ++i)
        out << found[i];
    if (found.size() > kMaxListed)
        out << CheckTexts::tr("… und %1 weitere dieser Art.").arg(found.size() - kMaxListed);
}

QString shown(char c)
{
    if (uchar(c) < 0x20 || uchar(c) >= 0x7f)
        return CheckTexts::tr("Byte %1").arg(int(uchar(c)));
    return QCoreApplication::translate("Quote", "„%1“").arg(QLatin1Char(c));
}

} // namespace

std::vector<Cell> pointCells(const toolkit::Lines &level)
{
    return level::cellsInScanOrder(level, [](char c) { return c == level::kPoint; });
}

// With a letter that occurs more than once the last place in scan order counts, as
// addLetterProblems() tells the designer.
std::optional<Cell> startCell(const toolkit::Lines &level, char letter)
{
    const std::vector<Cell> found = level::cellsInScanOrder(level, [letter](char c) { return c == letter; });
    if (found.empty())
        return std::nullopt;
    return found.back();
}

std::vector<Cell> gapsInBorder(const toolkit::Lines &level)
{
    std::vector<Cell> gaps;
    const int columns = level.width();
    const int lines = level.count();
    for (int r = 0; r < lines; ++r)
        for (int k = 0; k < columns; ++k) {
            // One test covers all four sides, so a corner is reported once and a level of a single
            // line or column is border throughout.
            const bool onBorder = r == 0 || r == lines - 1 || k == 0 || k == columns - 1;
            if (onBorder && !isWall(level.cell(r, k)))
                gaps.push_back({k, r});
        }
    return gaps;
}

std::vector<Cell> unreachablePoints(const toolkit::Lines &level)
{
    const std::vector<Cell> points = pointCells(level);
    const std::optional<Cell> start = startCell(level, cast::figure(1)->letter);
    if (!start)
        return points;

    const Doors doors(level);
    const PointGrid grid(level, points);
    const TKollAb walls = TKollAb::standardWalls();
    const int width = level.width() * kCell;
    const int height = level.count() * kCell;
    Positions seen(width, height);
    std::deque<State> queue;
    auto visit = [&](State s) {
        if (seen.insert(s))
            queue.push_back(s);
    };
    visit({start->column * kCell, start->line * kCell, 0});
    std::vector<bool> collected(points.size(), false);
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        const QPoint here(s.x, s.y);
        grid.forEachPointUnder(here, [&](size_t i) { collected[i] = true; });
        // Outside the field the game ends the level: no way on from there.
        if (s.x < 0 || s.y < 0 || s.x > width || s.y > height)
            continue;
        // Standing on a lever flips its doors, again and again as time passes.
        for (int lever = 0; lever < int(cast::kLevers.size()); ++lever)
            if (doors.onLever(here, lever))
                visit({s.x, s.y, s.flipped ^ (1 << lever)});
        const QPoint steps[] = {{kStep, 0}, {-kStep, 0}, {0, kStep}, {0, -kStep}};
        for (const QPoint &step : steps) {
            const QPoint next = here + step;
            if (!Move::wallTest(level, walls, next.x(), next.y(), kCell, kCell, kCell)
                && !doors.closedAt(next, s.flipped))
                visit({next.x(), next.y(), s.flipped});
        }
    }

    std::vector<Cell> missed;
    for (size_t i = 0; i < points.size(); ++i)
        if (!collected[i])
            missed.push_back(points[i]);
    return missed;
}

namespace {

QByteArray wholeText(const toolkit::Lines &level)
{
    QByteArray text;
    for (const QByteArray &line : level.all())
        text += line;
    return text;
}

void addLetterProblems(QStringList &out, const QByteArray &text)
{
    const char start = cast::figure(1)->letter;
    if (!text.contains(start))
        out << CheckTexts::tr("Es gibt keinen Start „%1“ für Spieler 1.").arg(QLatin1Char(start));

    for (char letter : cast::letters()) {
        const qsizetype n = text.count(letter);
        if (n > 1)
            out << CheckTexts::tr("Der Buchstabe „%1“ steht %2-mal im Level; die Figur steht nur auf dem letzten.")
                       .arg(QLatin1Char(letter))
                       .arg(n);
    }
}

void addLineProblems(QStringList &out, const toolkit::Lines &level)
{
    QStringList lengths;
    const int width = level.width();
    for (int r = 1; r < level.count(); ++r)
        if (level.at(r).size() != width)
            lengths << CheckTexts::tr("Zeile %1 ist %2 Zeichen lang, die erste Zeile %3.")
                           .arg(r + 1)
                           .arg(level.at(r).size())
                           .arg(width);
    addListed(out, lengths);

    QStringList strangers;
    for (int r = 0; r < level.count(); ++r) {
        const QByteArray &line = level.all()[size_t(r)];
        for (int k = 0; k < line.size(); ++k)
            if (!level::inAlphabet(line[k]))
                strangers << CheckTexts::tr("Zeile %1, Spalte %2: %3 gehört nicht zu einem Level.")
                                 .arg(r + 1)
                                 .arg(k + 1)
                                 .arg(shown(line[k]));
    }
    addListed(out, strangers);
}

void addDoorProblems(QStringList &out, const QByteArray &text)
{
    for (const cast::Figure &door : cast::kFigures) {
        if (!cast::isDoor(door.number))
            continue;
        const char lever = cast::figure(door.lever)->letter;
        if (text.contains(door.letter) && !text.contains(lever))
            out << CheckTexts::tr("Die Tür „%1“ hat keinen Hebel „%2“.")
                       .arg(QLatin1Char(door.letter))
                       .arg(QLatin1Char(lever));
    }
}

void addPointProblems(QStringList &out, const toolkit::Lines &level, const QByteArray &text)
{
    const std::vector<Cell> points = pointCells(level);
    if (points.empty()) {
        out << CheckTexts::tr("Es gibt keinen Käse „_“: der Level kann nie gewonnen werden.");
        return;
    }
    // The point table holds the first points in scan order; the level is won
    // when those are taken, whatever cheese is left.
    if (points.size() > size_t(PlayModel::kMaxPoints)) {
        const Cell &first = points[size_t(PlayModel::kMaxPoints)];
        out << CheckTexts::tr("Der Level hat %1 Käse, das Spiel zählt nur die ersten %2 (Spalte für Spalte von links): "
                              "%3 Käse zählen nicht, der erste davon in Zeile %4, Spalte %5.")
                   .arg(points.size())
                   .arg(PlayModel::kMaxPoints)
                   .arg(points.size() - size_t(PlayModel::kMaxPoints))
                   .arg(first.line + 1)
                   .arg(first.column + 1);
    }
    if (!text.contains(cast::figure(1)->letter))
        return;
    QStringList missed;
    for (const Cell &cell : unreachablePoints(level))
        missed << CheckTexts::tr("Spieler 1 kann den Käse in Zeile %1, Spalte %2 nicht erreichen.")
                      .arg(cell.line + 1)
                      .arg(cell.column + 1);
    addListed(out, missed);
}

} // namespace

QStringList problems(const toolkit::Lines &level)
{
    const QByteArray text = wholeText(level);
    QStringList out;
    addLetterProblems(out, text);
    addLineProblems(out, level);
    addDoorProblems(out, text);
    addPointProblems(out, level, text);
    return out;
}

namespace {

QString where(Cell c)
{
    return CheckTexts::tr("Zeile %1, Spalte %2").arg(c.line + 1).arg(c.column + 1);
}

QString letter(char c)
{
    return QCoreApplication::translate("Quote", "„%1“").arg(QLatin1Char(c));
}

// A door shuts a way only between two walls, left and right or above and
// below; with floor on both sides across its way the figures walk round it.
void addFreeDoors(QStringList &out, const toolkit::Lines &level)
{
    for (const cast::Figure &door : cast::kFigures) {
        if (!cast::isDoor(door.number))
            continue;
        const std::optional<Cell> at = startCell(level, door.letter);
        if (!at)
            continue;
        auto wall = [&](int dx, int dy) { return isWall(level.cell(at->line + dy, at->column + dx)); };
        if ((wall(-1, 0) && wall(1, 0)) || (wall(0, -1) && wall(0, 1)))
            continue;
        out << CheckTexts::tr("Die Tür %1 in %2 steht frei: keine Wand hält sie, man geht um sie herum.")
                   .arg(letter(door.letter), where(*at));
    }
}

void addLeversWithoutDoors(QStringList &out, const toolkit::Lines &level)
{
    for (const int lever : cast::kLevers) {
        const cast::Figure &l = *cast::figure(lever);
        if (!startCell(level, l.letter))
            continue;
        const std::array<int, 2> doors = cast::doorsOf(lever);
        if (std::none_of(doors.begin(), doors.end(), [&](int d) { return startCell(level, cast::figure(d)->letter); }))
            out << CheckTexts::tr("Der Hebel %1 hat keine Tür %2 oder %3: er schaltet nichts.")
                       .arg(letter(l.letter), letter(cast::figure(doors[0])->letter),
                            letter(cast::figure(doors[1])->letter));
    }
}

// A chaser on a cell beside a mouse's start (or on it) catches it at once.
void addChasersBesideMice(QStringList &out, const toolkit::Lines &level)
{
    for (const cast::Figure &chaser : cast::kFigures) {
        const std::optional<Cell> from = cast::isChaser(chaser.number) ? startCell(level, chaser.letter) : std::nullopt;
        if (!from)
            continue;
        for (const cast::Figure &mouse : cast::kFigures) {
            const std::optional<Cell> at = cast::isPlayer(mouse.number) ? startCell(level, mouse.letter) : std::nullopt;
            if (at && std::abs(at->column - from->column) <= 1 && std::abs(at->line - from->line) <= 1)
                out << CheckTexts::tr("Der Verfolger %1 in %2 startet neben der Maus %3: er fängt sie sofort.")
                           .arg(letter(chaser.letter), where(*from), letter(mouse.letter));
        }
    }
}

} // namespace

QStringList hints(const toolkit::Lines &level)
{
    QStringList gaps;
    for (const Cell &gap : gapsInBorder(level)) {
        // A line too short is a problem of its own, reported as such.
        if (!level.cell(gap.line, gap.column))
            continue;
        gaps << CheckTexts::tr("Lücke im Rand bei Spalte %1, Zeile %2: wer hier hinausläuft, beendet das Spiel.")
                    .arg(gap.column + 1)
                    .arg(gap.line + 1);
    }
    QStringList out;
    addListed(out, gaps);
    addFreeDoors(out, level);
    addLeversWithoutDoors(out, level);
    addChasersBesideMice(out, level);
    return out;
}

} // namespace levelcheck
