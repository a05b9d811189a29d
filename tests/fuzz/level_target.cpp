// Fuzz target "level": what a level file goes through in both programs, from
// its bytes to running figures, without a window on screen.
#include "fuzzsupport.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "cast.h"
#include "gamerules.h"
#include "imagelist.h"
#include "imagesets.h"
#include "levelbounds.h"
#include "levelcheck.h"
#include "levelgeometry.h"
#include "manualclock.h"
#include "memo.h"
#include "playfield.h"
#include "tickcount.h"

#include <array>

namespace {

constexpr int kCell = level::kCellSize;
constexpr int kSteps = 300;

struct Direction {
    qint32 x;
    qint32 y;
};
constexpr std::array<Direction, 5> kDirections{{{0, 0}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}}};

// The playfield wired as the game wires it, with the game's meeting rules
// (a catch sends both figures back, a closed door pushes back, a lever flips
// its doors) and a level end that starts the level again from inside the
// step, as the game starts the next one.
class LevelRun
{
public:
    explicit LevelRun(const toolkit::Lines &level)
        : m_playfield(new Tanim)
    {
        m_playfield.tiles->setImages(imagesets::tileSet());
        m_playfield.sprites->setImages(imagesets::gameSpriteSet());
        m_playfield.setUp(SetupFor::Game);
        m_playfield.Ereignis1->OnFigurenKollision = [this](TFigur *f, TFigur *other) { meet(f, other); };
        m_playfield.Ereignis1->OnAlle_Punkte_gesammelt = [this](TMoveFigur *) { restartInsideStep(); };
        m_playfield.Memo1->setLines(level);
        // Past the engine's quiet period after its creation.
        fuzz::clock().advance(200);
    }

    void start() { m_playfield.startLevel(); }

    void run(fuzz::Choices &choices)
    {
        for (int step = 0; step < kSteps; ++step) {
            steer(choices);
            fuzz::clock().advance(100);
            m_playfield.Move1->los();
        }
    }

    const Tanim &anim() const { return *m_playfield.anim1; }
    TMoveFigur &record(int n) const { return *m_playfield.Move1->FigurMove(n); }

private:
    // Every record gets a direction of its own now and then, and each shown
    // figure that steers is sent towards one of the players or a random cell.
    void steer(fuzz::Choices &choices)
    {
        const Tanim &anim1 = anim();
        for (int n = 1; n <= TMove::kFigureCount; ++n) {
            TMoveFigur &r = record(n);
            if (choices.chance(20)) {
                const Direction d = kDirections[size_t(choices.below(int(kDirections.size())))];
                r.xBewegung = d.x;
                r.yBewegung = d.y;
            }
            if (r.Intelligenz == 0 || !anim1.figur(n)->anzeigen)
                continue;
            const TFigur *target = anim1.figur(1 + choices.below(2));
            if (choices.chance(25))
                r.xyintelmove(choices.below(anim1.width() + 1), choices.below(anim1.height() + 1));
            else
                r.xyintelmove(target->x(), target->y());
        }
    }

    int numberOf(const TFigur *f) const
    {
        for (int n = 1; n <= Tanim::kFigureCount; ++n)
            if (anim().figur(n) == f)
                return n;
        return 0;
    }

    void meet(TFigur *f, TFigur *other)
    {
        const gamerules::FigureAt figures = [this](int n) -> TFigur & { return *m_playfield.anim1->figur(n); };
        const gamerules::Meeting meeting = gamerules::meet(numberOf(f), numberOf(other), figures, toolkit::tickCount());
        for (const int n : meeting.sentBack)
            if (n != 0)
                record(n).Autosetzen();
    }

    void restartInsideStep()
    {
        if (m_restarts++ > 3)
            return;
        m_playfield.startLevel();
    }

    Playfield m_playfield;
    int m_restarts = 0;
};

// What every program's reading of the level agrees on: the animator's point
// table and the level checks count the same points in the same order, and
// each figure stands on the last cell of its letter.
void checkSetUp(const LevelRun &run, const toolkit::Lines &level)
{
    const std::vector<levelcheck::Cell> points = levelcheck::pointCells(level);
    const int expected = std::min<int>(int(points.size()), Tanim::kMaxPoints);
    FUZZ_CHECK(run.anim().Punktanzahl == expected,
               QStringLiteral("%1 points in the table, %2 in the level").arg(run.anim().Punktanzahl).arg(expected));
    for (int i = 1; i <= expected; ++i) {
        const TPunktEintrag p = run.anim().GetPunkt(i);
        const levelcheck::Cell c = points[size_t(i - 1)];
        FUZZ_CHECK(p.x == c.column * kCell && p.y == c.line * kCell && p.Gef == 0,
                   QStringLiteral("point %1 is not at column %2, line %3").arg(i).arg(c.column).arg(c.line));
    }
    for (int n = 1; n <= cast::kCount; ++n) {
        const QByteArray letter = Move::text(run.record(n).AutosetztenBuchstabe);
        const std::optional<levelcheck::Cell> cell = levelcheck::startCell(level, letter.front());
        const TFigur &f = *run.anim().figur(n);
        FUZZ_CHECK(f.anzeigen == cell.has_value(), QStringLiteral("figure %1 shown without its letter").arg(n));
        if (cell)
            FUZZ_CHECK(f.x() == cell->column * kCell && f.y() == cell->line * kCell,
                       QStringLiteral("figure %1 is not on its letter").arg(n));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const toolkit::Lines level = toolkit::Lines::fromBytes(bytes);
    // What is written is read back as it was.
    FUZZ_CHECK(toolkit::Lines::fromBytes(level.toBytes()) == level, QStringLiteral("written text reads back changed"));
    if (!toolkit::fitsLevelBounds(level))
        return 0;

    fuzz::Choices choices(bytes);
    LevelRun run(level);
    run.start();
    checkSetUp(run, level);
    const QSize expected(level.width() * kCell, level.count() * kCell);
    FUZZ_CHECK(run.anim().size() == expected, QStringLiteral("playfield of another size than the level"));
    run.run(choices);

    levelcheck::problems(level);
    levelcheck::gapsInBorder(level);
    return 0;
}
