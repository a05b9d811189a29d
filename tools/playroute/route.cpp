#include "route.h"

#include "cast.h"
#include "doorways.h"
#include "figurendat.h"
#include "levelgeometry.h"
#include "playkind.h"
#include "playmodel.h"

#include <QPoint>
#include <QRegularExpression>

#include <algorithm>

namespace route {

namespace {

struct KeyName {
    QChar letter;
    int key;
};

// The letters of the steps and player 1's classic keys.
constexpr KeyName kKeys[] = {{u'L', Qt::Key_Left}, {u'R', Qt::Key_Right}, {u'U', Qt::Key_Up},
                             {u'D', Qt::Key_Down}, {u'S', Qt::Key_Delete}};

std::optional<int> keyOf(QChar letter)
{
    for (const KeyName &name : kKeys)
        if (name.letter == letter)
            return name.key;
    return std::nullopt;
}

QChar letterOf(int key)
{
    for (const KeyName &name : kKeys)
        if (name.key == key)
            return name.letter;
    return u'?';
}

// Whether the mouse stands lined up on the cell.
bool standsOn(const TFigur &mouse, paths::Cell cell)
{
    return mouse.x() == paths::pixelOf(cell.column) && mouse.y() == paths::pixelOf(cell.line);
}

// The key that brings the mouse towards (x, y) on a straight line; 0 when it
// stands there.
int towards(const TFigur &mouse, qint32 x, qint32 y)
{
    if (mouse.x() != x)
        return mouse.x() < x ? Qt::Key_Right : Qt::Key_Left;
    if (mouse.y() != y)
        return mouse.y() < y ? Qt::Key_Down : Qt::Key_Up;
    return 0;
}

} // namespace

std::optional<Route> parse(const QString &text, QString *error)
{
    static const QRegularExpression press(QStringLiteral("^([LRUDS])(?:@(\\d{1,3}),(\\d{1,3}))?$"));
    static const QRegularExpression wait(QStringLiteral("^W(\\d{1,4})$"));
    Route route;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // A comment runs to the end of its line.
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        for (const QString &word : line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (const QRegularExpressionMatch m = wait.match(word); m.hasMatch()) {
                route.push_back({0, std::nullopt, m.captured(1).toInt()});
                continue;
            }
            const QRegularExpressionMatch m = press.match(word);
            if (!m.hasMatch() || (m.hasCaptured(2) && (m.captured(2).toInt() < 1 || m.captured(3).toInt() < 1))) {
                if (error)
                    *error = QStringLiteral("Schritt %1 ist keiner: erwartet L, R, U, D oder S, "
                                            "auch mit @Spalte,Zeile, oder W und Ticks.")
                                 .arg(word);
                return std::nullopt;
            }
            Step step{*keyOf(m.captured(1).front()), std::nullopt, 0};
            if (m.hasCaptured(2))
                step.at = paths::Cell{m.captured(2).toInt() - 1, m.captured(3).toInt() - 1};
            route.push_back(step);
        }
    }
    return route;
}

QString toText(const Route &route)
{
    QStringList words;
    for (const Step &step : route) {
        if (step.key == 0)
            words << QStringLiteral("W%1").arg(step.waitTicks);
        else if (step.at)
            words << QStringLiteral("%1@%2,%3").arg(letterOf(step.key)).arg(step.at->column + 1).arg(step.at->line + 1);
        else
            words << QString(letterOf(step.key));
    }
    return words.join(QLatin1Char(' '));
}

PlaySettings modern(Difficulty difficulty)
{
    PlaySettings play = playkind::modern();
    play.difficulty = difficulty;
    return play;
}

Outcome play(const HeadlessGame::Level &level, const PlaySettings &play, const Route &route, qint64 maxTicks,
             replay::Recording *taped, const Watch &watch)
{
    HeadlessGame game(level, play, HeadlessGame::Steering::Keys);
    size_t next = 0;
    int catches = 0;
    // Where the mouse stood before the last tick: a mouse moves half a cell a
    // tick, so one that is farther off was sent back by a chaser (a cat's
    // catch, or running into the ghost).
    std::optional<QPoint> before;
    // The tick a wait ends, while one runs.
    std::optional<qint64> waitEnd;
    bool homing = false;
    // The way back from the start to where the route was left, and its next step.
    Route back;
    size_t nextBack = 0;
    // Takes the steps of `steps` that are due from `index` on: false while
    // one waits for its cell or its time.
    const auto takeSteps = [&](const Route &steps, size_t &index, const TFigur &mouse, qint64 tick) {
        while (index < steps.size()) {
            const Step &step = steps[index];
            if (step.key == 0) {
                if (!waitEnd)
                    waitEnd = tick + step.waitTicks;
                if (tick < *waitEnd)
                    return false;
                waitEnd.reset();
            } else if (step.at && !standsOn(mouse, *step.at)) {
                return false;
            } else {
                game.session().pressClassicKey(step.key);
            }
            ++index;
        }
        return true;
    };
    const replay::RunEnd end = game.run(maxTicks, [&](qint64 tick) {
        const TFigur &mouse = *game.model().figur(1);
        // Until the level is set up the mouse has not been placed on its start.
        const std::optional<QPoint> at =
            game.model().start ? std::optional<QPoint>(QPoint(mouse.x(), mouse.y())) : std::nullopt;
        const bool sentBack = at && before && (*at - *before).manhattanLength() > level::kPlayerStep;
        before = at;
        if (watch && watch(game, next, catches + (sentBack ? 1 : 0)))
            return false;
        if (sentBack) {
            ++catches;
            waitEnd.reset();
            homing = true;
            // The route goes on from the last cell it turned at, reached the
            // shortest way; from its start when it had turned nowhere yet.
            while (next > 0 && !route[next - 1].at)
                --next;
            next = next > 0 ? next - 1 : 0;
            back = next > 0 ? wayBack(game.model(), paths::cellAt(mouse.xStart, mouse.yStart), *route[next].at)
                            : Route();
            nextBack = 0;
            if (next > 0 && back.empty())
                next = 0;
        }
        // Sent back, the mouse may stand half a cell off its start, still
        // running as it ran: it is lined up on its start cell first.
        if (homing) {
            const int key = towards(mouse, mouse.xStart, mouse.yStart);
            homing = key != 0;
            if (homing) {
                game.session().pressClassicKey(key);
                return true;
            }
        }
        if (takeSteps(back, nextBack, mouse, tick))
            takeSteps(route, next, mouse, tick);
        return true;
    });
    // A run is lost only by a catch, in its last tick.
    if (end.ending == replay::Ending::Lost)
        ++catches;
    if (taped)
        *taped = game.recording();
    return {end.ending, end.tick, catches, int(game.pointsLeft().size()), end.score1,
            game.session().lives(1), next};
}

Route stepsAlong(paths::Cell from, const std::vector<paths::Cell> &cells, int &heading, bool firstAtOnce)
{
    Route steps;
    for (const paths::Cell &to : cells) {
        int key = Qt::Key_Down;
        if (to.column != from.column)
            key = to.column < from.column ? Qt::Key_Left : Qt::Key_Right;
        else if (to.line < from.line)
            key = Qt::Key_Up;
        if (key != heading)
            steps.push_back({key, firstAtOnce && steps.empty() ? std::nullopt : std::optional(from), 0});
        heading = key;
        from = to;
    }
    return steps;
}

Route wayBack(const PlayModel &model, paths::Cell from, paths::Cell to)
{
    const toolkit::Lines &lines = model.lines();
    const std::vector<paths::Cell> doors = doorways::closedDoorCells(model);
    const auto open = [&](paths::Cell c) {
        if (c.line < 0 || c.line >= lines.count() || c.column < 0 || c.column >= lines.at(c.line).size())
            return false;
        const char ch = lines.at(c.line).at(c.column);
        const cast::Figure *figure = cast::byLetter(ch);
        // A lever on the way back would flip its doors behind the mouse.
        if (level::isWall(ch) || (figure && cast::isLever(figure->number) && !(c == to)))
            return false;
        return std::find(doors.begin(), doors.end(), c) == doors.end();
    };
    const paths::CellPaths ways(lines.at(0).size(), lines.count(), open, from);
    int heading = 0;
    return stepsAlong(from, ways.pathTo(to), heading, false);
}

} // namespace route
