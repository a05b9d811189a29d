/*
 * Examines a level's text and reports what would keep it from being played or won. `problems`
 * gathers the messages in a fixed order, from a missing start to cheese that cannot be reached,
 * and takes that last part from `unreachablePoints`. The latter searches breadth first over player
 * 1's pixel positions combined with the lever settings, using the wall and overlap tests of Move.
 * Cells count columns and lines from 0, while the search works in pixels. `gapsInBorder` answers
 * separately; `problems` does not include its result.
 */
#include "levelcheck.h"

#include "Move.h"
#include "cast.h"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

namespace levelcheck {

namespace {

constexpr int kGrose = level::kCellSize;
constexpr int kStep = level::kPlayerStep;

// An empty optional counts as no wall, so `gapsInBorder` reports a gap where a border cell is
// missing.
bool isWall(std::optional<char> c)
{
    return c && level::isWall(*c);
}

// A door and the lever that flips it; `closedAtStart` tells which of the
// pair is shut until the lever is first used.
struct Door {
    QPoint at;
    // The same index is the bit of State::flipped that belongs to this door.
    int lever; // its index in cast::kLevers
    bool closedAtStart;
};

struct State {
    int x;
    int y;
    int flipped; // bit 0: blue lever used an odd number of times, bit 1: yellow
    // All three fields take part, since the set of seen states drops whatever compares equal: the
    // same spot with another lever setting must remain a state of its own.
    bool operator<(const State &o) const { return std::tie(x, y, flipped) < std::tie(o.x, o.y, o.flipped); }
};

bool meets(QPoint a, QPoint b)
{
    return Move::overlaps(a.x(), a.y(), b.x(), b.y(), level::kMeetingMargin, kGrose);
}

QPoint pixels(Cell c)
{
    return {c.column * kGrose, c.line * kGrose};
}

// Long lists of the same kind of problem are cut, so the box stays readable.
constexpr int kMaxListed = 8;

void addListed(QStringList &out, const QStringList &found)
{
    // Eleven findings give eight lines and a ninth that speaks of 3 more; exactly eight give no
    // extra line.
    for (int i = 0; i < std::min<int>(kMaxListed, int(found.size())); ++i)
        out << found[i];
    if (found.size() > kMaxListed)
        out << QStringLiteral("… und %1 weitere dieser Art.").arg(found.size() - kMaxListed);
}

QString shown(char c)
{
    // Going through uchar keeps bytes from 0x80 up positive where char is signed: 0xE4 is shown as
    // 228, not as -28.
    if (uchar(c) < 0x20 || uchar(c) >= 0x7f)
        return QStringLiteral("Byte %1").arg(int(uchar(c)));
    return QStringLiteral("„%1“").arg(QLatin1Char(c));
}

// Where the levers stand, by their index in cast::kLevers, and their doors.
void placeLeversAndDoors(const toolkit::Lines &level, std::optional<QPoint> *levers, std::vector<Door> &doors)
{
    // `levers` must have room for kLevers.size() entries. A lever missing from the level leaves
    // its entry empty, yet its doors are still added; they then stay as they started.
    for (size_t lever = 0; lever < cast::kLevers.size(); ++lever) {
        const cast::Figure &leverFigure = *cast::figure(cast::kLevers[lever]);
        if (const std::optional<Cell> at = startCell(level, leverFigure.letter))
            levers[lever] = pixels(*at);
        for (int door : cast::doorsOf(leverFigure.number)) {
            const cast::Figure &d = *cast::figure(door);
            if (const std::optional<Cell> cell = startCell(level, d.letter))
                doors.push_back({pixels(*cell), int(lever), d.role == cast::Role::DoorClosed});
        }
    }
}

} // namespace

std::vector<Cell> pointCells(const toolkit::Lines &level)
{
    return level::cellsInScanOrder(level, [](char c) { return c == level::kPoint; });
}

std::optional<Cell> startCell(const toolkit::Lines &level, char letter)
{
    const std::vector<Cell> found = level::cellsInScanOrder(level, [letter](char c) { return c == letter; });
    if (found.empty())
        return std::nullopt;
    // Of several equal letters the last in scan order wins, in line with the message in `problems`
    // about duplicates.
    return found.back();
}

std::vector<Cell> gapsInBorder(const toolkit::Lines &level)
{
    std::vector<Cell> gaps;
    const int columns = level.width();
    const int lines = level.count();
    for (int r = 0; r < lines; ++r)
        for (int k = 0; k < columns; ++k) {
            const bool onBorder = r == 0 || r == lines - 1 || k == 0 || k == columns - 1;
            // Mind the order: cell() takes the line first, whereas a Cell is filled with the
            // column first.
            if (onBorder && !isWall(level.cell(r, k)))
                gaps.push_back({k, r});
        }
    return gaps;
}

std::vector<Cell> unreachablePoints(const toolkit::Lines &level)
{
    const std::vector<Cell> points = pointCells(level);
    const std::optional<Cell> start = startCell(level, cast::figure(1)->letter);
    // Without a start nothing can be reached, so every point counts as missed.
    if (!start)
        return points;

    const TKollAb walls = TKollAb::standardWalls();
    std::vector<Door> doors;
    std::optional<QPoint> levers[cast::kLevers.size()];
    placeLeversAndDoors(level, levers, doors);

    const int width = level.width() * kGrose;
    const int height = level.count() * kGrose;
    // A door is shut when its starting state and its lever's bit differ. For lever 1 the mask is
    // 2: a door closed at the start is shut with `flipped` 0 or 1 and open with 2 or 3.
    auto closedDoorAt = [&](QPoint p, int flipped) {
        return std::any_of(doors.begin(), doors.end(), [&](const Door &d) {
            const bool closed = d.closedAtStart != bool(flipped & (1 << d.lever));
            return closed && meets(p, d.at);
        });
    };

    // A state enters the queue only the first time it is seen. This is what ends the search,
    // because steps and levers can be undone and would otherwise lead round in circles.
    std::set<State> seen;
    std::deque<State> queue;
    auto visit = [&](State s) {
        if (seen.insert(s).second)
            queue.push_back(s);
    };
    visit({start->column * kGrose, start->line * kGrose, 0});
    // Indexed like `points`. Marks are never cleared, so each point is judged on its own: it is
    // enough that some state touches it, even if no single route collects them all.
    std::vector<bool> collected(points.size(), false);
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        // Points are tested with margin 0, while levers and doors go through meets() and its
        // kMeetingMargin.
        const QPoint here(s.x, s.y);
        for (size_t i = 0; i < points.size(); ++i)
            if (Move::overlaps(s.x, s.y, pixels(points[i]).x(), pixels(points[i]).y(), 0, kGrose))
                collected[i] = true;
        // Outside the field the game ends the level: no way on from there.
        if (s.x < 0 || s.y < 0 || s.x > width || s.y > height)
            continue;
        // Standing on a lever flips its doors, again and again as time passes.
        for (int lever = 0; lever < int(cast::kLevers.size()); ++lever)
            if (levers[lever] && meets(here, *levers[lever]))
                visit({s.x, s.y, s.flipped ^ (1 << lever)});
        // A step keeps the lever setting. Only the loop above changes it, as a new state on the
        // same spot, so the player can walk on from a lever with either setting.
        const QPoint steps[] = {{kStep, 0}, {-kStep, 0}, {0, kStep}, {0, -kStep}};
        for (const QPoint &step : steps) {
            const QPoint next = here + step;
            // Walls and doors are tested at the target of the step, the doors with the setting
            // that holds before it.
            if (Move::wallTest(level, walls, next.x(), next.y(), kGrose, kGrose, kGrose))
                continue;
            if (closedDoorAt(next, s.flipped))
                continue;
            visit({next.x(), next.y(), s.flipped});
        }
    }

    std::vector<Cell> missed;
    for (size_t i = 0; i < points.size(); ++i)
        if (!collected[i])
            missed.push_back(points[i]);
    return missed;
}

QStringList problems(const toolkit::Lines &level)
{
    QStringList out;
    // The lines are joined without separators, which is enough because `text` is only searched for
    // single letters.
    QByteArray text;
    for (const QByteArray &line : level.all())
        text += line;

    const char start = cast::figure(1)->letter;
    if (!text.contains(start))
        out << QStringLiteral("Es gibt keinen Start „%1“ für Spieler 1.").arg(QLatin1Char(start));

    for (char letter : cast::letters()) {
        const qsizetype n = text.count(letter);
        if (n > 1)
            out << QStringLiteral("Der Buchstabe „%1“ steht %2-mal im Level; die Figur steht nur auf dem letzten.")
                       .arg(QLatin1Char(letter))
                       .arg(n);
    }

    QStringList lengths;
    const int width = level.width();
    // Starts at the second line, since the message names the first line's length as the measure.
    for (int r = 1; r < level.count(); ++r)
        if (level.at(r).size() != width)
            lengths << QStringLiteral("Zeile %1 ist %2 Zeichen lang, die erste Zeile %3.")
                           .arg(r + 1)
                           .arg(level.at(r).size())
                           .arg(width);
    addListed(out, lengths);

    QStringList strangers;
    for (int r = 0; r < level.count(); ++r) {
        const QByteArray &line = level.all()[size_t(r)];
        // Goes by the line's own length and not by the level's width, so characters beyond the
        // width are checked too.
        for (int k = 0; k < line.size(); ++k)
            if (!level::inAlphabet(line[k]))
                strangers << QStringLiteral("Zeile %1, Spalte %2: %3 gehört nicht zu einem Level.")
                                 .arg(r + 1)
                                 .arg(k + 1)
                                 .arg(shown(line[k]));
    }
    addListed(out, strangers);

    // Only doors that occur in the level need their lever; a lever without doors raises no
    // message.
    for (const cast::Figure &door : cast::kFigures) {
        if (!cast::isDoor(door.number))
            continue;
        const char lever = cast::figure(door.lever)->letter;
        if (text.contains(door.letter) && !text.contains(lever))
            out << QStringLiteral("Die Tür „%1“ hat keinen Hebel „%2“.").arg(QLatin1Char(door.letter)).arg(QLatin1Char(lever));
    }

    // Reachability is worked out only when there are both cheese and a start. Without a start
    // every cheese would be listed on top of the message about the start itself.
    if (pointCells(level).empty()) {
        out << QStringLiteral("Es gibt keinen Käse „_“: der Level kann nie gewonnen werden.");
    } else if (text.contains(start)) {
        QStringList missed;
        for (const Cell &cell : unreachablePoints(level))
            missed << QStringLiteral("Spieler 1 kann den Käse in Zeile %1, Spalte %2 nicht erreichen.")
                          .arg(cell.line + 1)
                          .arg(cell.column + 1);
        addListed(out, missed);
    }
    return out;
}

} // namespace levelcheck
