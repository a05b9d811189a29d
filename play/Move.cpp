#include "Move.h"

#include "Ereignis.h"
#include "levelgeometry.h"
#include "tickcount.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// For this long after an engine is made, steps and steering do nothing: the
// positions stored in a window layout are written while it loads and must not move anyone.
constexpr quint32 kQuietPeriod = 100;

enum class Axis { X, Y };

// Positions wrap like 32-bit integers instead of overflowing.
qint32 wrapped(qint64 v)
{
    return qint32(quint32(quint64(v)));
}

qint32 coordinate(const TFigur &f, Axis axis)
{
    return axis == Axis::X ? f.x() : f.y();
}

void write(TFigur &f, Axis axis, qint32 v)
{
    if (axis == Axis::X)
        f.setX(v);
    else
        f.setY(v);
}

// The engine's model, when it has all that a step needs: a level text and a
// cell size.
PlayModel *readyModel(const TMove &engine)
{
    PlayModel *model = engine.model();
    if (!model || !model->hasLevel() || model->cellSize() < 1)
        return nullptr;
    return model;
}

// The wall test at the figure's present position with the level as the memo
// holds it now and the engine's blocking table.
bool blockedNow(const TMove &engine, const PlayModel &model, const TFigur &f)
{
    return Move::wallTest(model.lines(), engine.Kollisionen(), f.x(), f.y(), model.cellSize(),
                          model.figureBox().width(), model.figureBox().height());
}

// The record a step is made through, and its figure's number. Handlers may
// destroy the engine with its records; the step then ends at once, and
// nothing of the engine is looked at after that.
struct Step {
    TMoveFigur *record;
    std::weak_ptr<const bool> alive;
    int figure;

    bool gone() const { return alive.expired(); }
    // The engine the step is made in, or nullptr once it is gone.
    TMove *engine() const { return gone() ? nullptr : &record->engine(); }
};

// Handlers may replace the level text, load another level or take components
// away, so every use after a handler call looks these up anew.
PlayModel *modelOf(const Step &step)
{
    const TMove *engine = step.engine();
    return engine ? engine->model() : nullptr;
}

// The record's figure in its engine's model, or nullptr.
TFigur *figureOf(const TMoveFigur &record)
{
    PlayModel *model = record.engine().model();
    return model ? model->figur(record.Nummer()) : nullptr;
}

TFigur *figureOf(const Step &step)
{
    return step.gone() ? nullptr : figureOf(*step.record);
}

qint32 currentCellSize(const Step &step)
{
    const PlayModel *model = modelOf(step);
    return model ? model->cellSize() : 0;
}

TEreignis *hubOf(const Step &step)
{
    const TMove *engine = step.engine();
    return engine ? engine->EreignisKomponente() : nullptr;
}

// Raises an event of the step's engine's hub; without a hub or a handler nothing happens.
template <typename Slot, typename... Args>
void raiseEvent(const Step &step, Slot TEreignis::*slot, Args... args)
{
    if (TEreignis *hub = hubOf(step))
        callHandler(hub->*slot, args...);
}

} // namespace

namespace Move {

// Names the step's origin in its engine while it lives; a step made from
// inside a handler of another (a level set up anew) gives the outer one its
// origin back, unless a handler destroyed the engine meanwhile.
class OriginScope
{
public:
    OriginScope(const Step &step, QPoint at)
        : m_engine(step.engine())
        , m_alive(step.alive)
        , m_outer(m_engine->m_stepOrigin)
    {
        m_engine->m_stepOrigin = TMove::StepOrigin{step.figure, at};
    }
    ~OriginScope()
    {
        if (!m_alive.expired())
            m_engine->m_stepOrigin = m_outer;
    }
    OriginScope(const OriginScope &) = delete;
    OriginScope &operator=(const OriginScope &) = delete;

private:
    TMove *m_engine;
    std::weak_ptr<const bool> m_alive;
    std::optional<TMove::StepOrigin> m_outer;
};

} // namespace Move

namespace {

using Move::OriginScope;

// The first figure from `from` on that `f` meets, or 0; a figure the
// model does not have ends the search, as it ends the meetings. Only a
// handler changes the figures, so one scan between two events is enough.
int nextFigureMet(const PlayModel &model, const TFigur &f, qint32 cellSize, int from)
{
    for (int k = from; k <= TMove::kFigureCount; ++k) {
        const TFigur *other = model.figur(k);
        if (!other)
            return 0;
        if (other != &f && Move::overlaps(f.x(), f.y(), other->x(), other->y(), level::kMeetingMargin, cellSize))
            return k;
    }
    return 0;
}

// Raises OnFigurenKollision once for every other figure that the step's
// figure now meets, in figure order, looking at both anew after each handler.
void collisionTest(const Step &step)
{
    for (int k = 1; k <= TMove::kFigureCount; ++k) {
        TFigur *f = figureOf(step);
        const qint32 cellSize = currentCellSize(step);
        if (!f || cellSize < 1)
            return;
        k = nextFigureMet(*modelOf(step), *f, cellSize, k);
        if (k == 0)
            return;
        TFigur *other = modelOf(step)->figur(k);
        // Without a hub nobody hears of meetings, so the test ends at the first.
        if (!hubOf(step))
            return;
        raiseEvent(step, &TEreignis::OnFigurenKollision, f, other);
    }
}

int usedEntries(const PlayModel &model)
{
    return std::clamp(model.Punktanzahl, 0, PlayModel::kMaxPoints);
}

bool allCollected(const PlayModel &model)
{
    int collected = 0;
    for (int i = 1; i <= usedEntries(model); ++i)
        if (model.GetPunkt(i).Gef != 0)
            ++collected;
    return collected >= model.Punktanzahl;
}

// The first uncollected point from `from` to `last` that the figure covers,
// or 0. Only a handler changes the table, so between two events one scan
// with the state read once gives what reading it anew for each point would.
int nextPointUnder(const PlayModel &model, const TFigur &f, qint32 cellSize, int from, int last)
{
    // Read straight from the table: a large level's mice scan hundreds of
    // entries on every step.
    const std::span<const TPunktEintrag, PlayModel::kMaxPoints> points = model.points();
    const qint64 x = f.x();
    const qint64 y = f.y();
    for (int i = from; i <= last; ++i) {
        const TPunktEintrag &entry = points[size_t(i - 1)];
        if (entry.Gef == 0 && Move::overlaps(x, y, entry.x, entry.y, level::kPointMargin, cellSize))
            return i;
    }
    return 0;
}

// Marks every uncollected point under the figure. The count is read once: a
// handler that starts another level leaves the rest of the table to be looked
// at as it now stands.
void collectPoints(const Step &step, Axis axis)
{
    const PlayModel *before = modelOf(step);
    if (!before)
        return;
    const int n = usedEntries(*before);
    for (int i = 1; i <= n; ++i) {
        PlayModel *model = modelOf(step);
        TFigur *f = figureOf(step);
        const qint32 cellSize = currentCellSize(step);
        if (!model || !f || cellSize < 1)
            return;
        i = nextPointUnder(*model, *f, cellSize, i, n);
        if (i == 0)
            return;

        model->SetGef(i, 1);
        raiseEvent(step, &TEreignis::OnPunkt_gesammelt, f, i);
        // Steps down or up also report each point as the last one taken.
        if (axis == Axis::Y) {
            f = figureOf(step);
            if (!f)
                return;
            raiseEvent(step, &TEreignis::OnLetzter_Punkt_gesammelt, f, i);
        }
        model = modelOf(step);
        if (!model)
            return;
        if (allCollected(*model))
            raiseEvent(step, &TEreignis::OnAlle_Punkte_gesammelt, step.record);
    }
}

// One step of the record's figure on one axis. A refused step puts the figure
// back, so its xAlt / yAlt keep the refused value; it still collects and meets
// where it stands, since only the destination is tested.
void axisStep(const Step &step, Axis axis, qint32 v)
{
    TMove &engine = *step.engine();
    if (engine.inQuietPeriod())
        return;
    PlayModel *model = readyModel(engine);
    TFigur *f = model ? model->figur(step.figure) : nullptr;
    if (!f)
        return;
    const qint32 before = coordinate(*f, axis);
    const OriginScope origin(step, QPoint(f->x(), f->y()));
    write(*f, axis, v);
    if (blockedNow(engine, *model, *f))
        write(*f, axis, before);
    if (f->Punkteschnappen)
        collectPoints(step, axis);
    f = figureOf(step);
    if (f && f->FigurKollisionen)
        collisionTest(step);
}

// Steering mode 1: a standstill step on the shorter axis, so that its Alt value
// is the current position, then a step towards the target on the longer one.
void steerByAxisSteps(const Step &step, qint32 x, qint32 y, qint32 s, bool horizontal)
{
    const Axis still = horizontal ? Axis::Y : Axis::X;
    const Axis moving = horizontal ? Axis::X : Axis::Y;
    const qint32 target = horizontal ? x : y;
    TFigur *f = figureOf(step);
    axisStep(step, still, coordinate(*f, still));
    f = figureOf(step);
    if (!f)
        return;
    const qint64 from = coordinate(*f, moving);
    axisStep(step, moving, wrapped(from < target ? from + s : from - s));
}

// A step made on the figure itself: written back when walled, else followed by
// the figure collision test. True when it was made.
bool directStep(const Step &step, PlayModel &model, TFigur &f, Axis axis, qint64 by)
{
    const qint64 from = coordinate(f, axis);
    const OriginScope origin(step, QPoint(f.x(), f.y()));
    write(f, axis, wrapped(from + by));
    if (blockedNow(*step.engine(), model, f)) {
        write(f, axis, qint32(from));
        return false;
    }
    collisionTest(step);
    return true;
}

// Steering mode 2: one step straight on the figure, trying the longer axis first
// and the other one when that is walled. On a tie in x it goes left, in y down.
void steerDirectly(const Step &step, qint32 x, qint32 y, qint32 s, bool horizontalFirst)
{
    PlayModel *model = readyModel(*step.engine());
    TFigur *f = model ? model->figur(step.figure) : nullptr;
    if (!f)
        return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool horizontal = (attempt == 0) == horizontalFirst;
        const Axis axis = horizontal ? Axis::X : Axis::Y;
        const qint64 from = coordinate(*f, axis);
        const bool forward = horizontal ? from < x : !(from > y);
        if (directStep(step, *model, *f, axis, forward ? s : -qint64(s)))
            return;
    }
}

// Thrown when los cannot place the figures; los reports it.
struct PlacementFailure {};

} // namespace

namespace Move {

QByteArray text(TBuchstaben letter)
{
    if (letter == TBuchstaben::keine)
        return {};
    return QByteArray(1, char('A' + int(letter) - int(TBuchstaben::BuchstabeA)));
}

TBuchstaben fromLetter(char letter)
{
    if (letter < 'A' || letter > 'Z')
        return TBuchstaben::keine;
    return TBuchstaben(int(TBuchstaben::BuchstabeA) + (letter - 'A'));
}

bool cellBlocks(char c, const TKollAb &table)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return table.Buch(c);
    if (c >= '0' && c <= '9')
        return table.Zahl(c - '0');
    return false;
}

bool wallTest(const toolkit::Lines &lines, const TKollAb &table, qint64 x, qint64 y, qint32 cellSize,
              qint32 width, qint32 height)
{
    if (cellSize < 1)
        return false;
    // Characters past the first line's length are not part of the level.
    const qint64 columns = lines.width();
    auto blocks = [&](qint64 px, qint64 py) {
        const qint64 column = std::max<qint64>(px / cellSize, 0);
        const qint64 line = std::max<qint64>(py / cellSize, 0);
        if (column >= columns || line >= lines.count())
            return false;
        const std::optional<char> c = lines.cell(int(line), int(column));
        return c && cellBlocks(*c, table);
    };
    return blocks(x + 4, y + 4) || blocks(x + width - 4, y + 4) || blocks(x + 4, y + height - 4)
        || blocks(x + width - 4, y + height - 4);
}

} // namespace Move

bool TKollAb::Buch(char letter) const
{
    return letter >= 'A' && letter <= 'Z' && m_buch[size_t(letter - 'A')];
}

void TKollAb::setBuch(char letter, bool on)
{
    if (letter < 'A' || letter > 'Z')
        return;
    m_buch[size_t(letter - 'A')] = on;
}

TKollAb TKollAb::standardWalls()
{
    TKollAb table;
    for (int digit = 1; digit <= 6; ++digit)
        table.setZahl(digit, true);
    return table;
}

bool TKollAb::Zahl(int digit) const
{
    return digit >= 0 && digit <= 9 && m_zahl[size_t(digit)];
}

void TKollAb::setZahl(int digit, bool on)
{
    if (digit < 0 || digit > 9)
        return;
    m_zahl[size_t(digit)] = on;
}

qint32 TMoveFigur::X() const
{
    const TFigur *f = figureOf(*this);
    return f ? f->x() : 0;
}

qint32 TMoveFigur::Y() const
{
    const TFigur *f = figureOf(*this);
    return f ? f->y() : 0;
}

void TMoveFigur::setX(qint32 v)
{
    axisStep({this, m_alive, m_nummer}, Axis::X, v);
}

void TMoveFigur::setY(qint32 v)
{
    axisStep({this, m_alive, m_nummer}, Axis::Y, v);
}

void TMoveFigur::xyintelmove(qint32 x, qint32 y)
{
    if (m_engine->inQuietPeriod())
        return;
    PlayModel *model = readyModel(*m_engine);
    const TFigur *f = model ? model->figur(m_nummer) : nullptr;
    if (!f)
        return;
    const qint64 dx = std::abs(qint64(f->x()) - x);
    const qint64 dy = std::abs(qint64(f->y()) - y);
    const Step step{this, m_alive, m_nummer};
    if (Intelligenz == 1)
        steerByAxisSteps(step, x, y, Geschwindigkeit, dy < dx);
    else if (Intelligenz == 2)
        steerDirectly(step, x, y, Geschwindigkeit, dy < dx);
}

bool TMoveFigur::stepDirectly(qint32 dx, qint32 dy)
{
    if (m_engine->inQuietPeriod() || (dx == 0 && dy == 0))
        return false;
    PlayModel *model = readyModel(*m_engine);
    TFigur *f = model ? model->figur(m_nummer) : nullptr;
    if (!f)
        return false;
    const Axis axis = dx != 0 ? Axis::X : Axis::Y;
    return directStep({this, m_alive, m_nummer}, *model, *f, axis, dx != 0 ? dx : dy);
}

void TMoveFigur::Autosetzen()
{
    TFigur *f = figureOf(*this);
    if (!f)
        return;
    f->setX(f->xStart);
    f->setY(f->yStart);
}

TMove::TMove(QObject *parent)
    : QObject(parent)
    , m_createdAt(toolkit::tickCount())
{
    for (int n = 1; n <= kFigureCount; ++n)
        m_records[size_t(n - 1)] = std::make_unique<TMoveFigur>(*this, n);
}

// The records go with the engine; a step in hand sees them gone and ends.
TMove::~TMove() = default;

void TMove::setModel(PlayModel *model)
{
    m_model = model;
}

void TMove::setEventHub(TEreignis *hub)
{
    m_ereignis = hub;
}

// The counter wraps every 49.7 days: only the difference says how long ago.
bool TMove::inQuietPeriod() const
{
    return quint32(toolkit::tickCount() - m_createdAt) < kQuietPeriod;
}

std::optional<QPoint> TMove::stepOrigin(int figure) const
{
    if (!m_stepOrigin || m_stepOrigin->figure != figure)
        return std::nullopt;
    return m_stepOrigin->at;
}

TMoveFigur *TMove::FigurMove(int n)
{
    return n >= 1 && n <= kFigureCount ? m_records[size_t(n - 1)].get() : nullptr;
}

TFigur *TMove::Naher(TFigur *first, TFigur *second, TFigur *target) const
{
    if (!second || !target)
        return first;
    if (!first)
        return second;
    auto distance = [target](const TFigur *f) {
        return std::abs(qint64(f->x()) - target->x()) + std::abs(qint64(f->y()) - target->y());
    };
    return distance(second) < distance(first) ? second : first;
}

void TMove::los()
{
    if (!m_model)
        return;
    const QPointer<TMove> self(this);
    m_passFrom = {};
    if (!m_model->start) {
        try {
            placementPass();
        } catch (...) {
            reportError(m_ereignis, failure::kAutosetzen, *this);
        }
    }
    finishStep(self);
}

void TMove::resumeHeldStep()
{
    if (!m_held || !m_model)
        return;
    const QPointer<TMove> self(this);
    m_passFrom = *m_held;
    m_held.reset();
    finishStep(self);
}

void TMove::finishStep(const QPointer<TMove> &self)
{
    try {
        movePass(self);
    } catch (...) {
        if (!self)
            return;
        reportError(m_ereignis, failure::kIndirectMove, *this);
    }
    // A handler may have closed the window that held the engine or the model.
    if (self && m_model)
        m_model->go();
}

void TMove::placementPass()
{
    PlayModel &model = *m_model;
    model.Punktanzahl = 0;
    for (int n = 1; n <= kFigureCount; ++n)
        model.figur(n)->anzeigen = false;
    if (!model.hasLevel())
        throw PlacementFailure();
    const qint32 cellSize = model.cellSize();
    const toolkit::Lines &lines = model.lines();

    // The records that each byte places, as a bit per record.
    std::array<quint32, 256> placedBy{};
    for (int n = 1; n <= kFigureCount; ++n) {
        const QByteArray letter = Move::text(m_records[size_t(n - 1)]->AutosetztenBuchstabe);
        if (!letter.isEmpty())
            placedBy[quint8(letter.front())] |= 1u << (n - 1);
    }

    const std::vector<level::Cell> matches =
        level::cellsInScanOrder(lines, [&placedBy](char c) { return placedBy[quint8(c)] != 0; });
    for (const level::Cell &m : matches) {
        const qint32 x = wrapped(qint64(m.column) * cellSize);
        const qint32 y = wrapped(qint64(m.line) * cellSize);
        const quint32 records = placedBy[quint8(lines.all()[size_t(m.line)][m.column])];
        for (int n = 1; n <= kFigureCount; ++n) {
            if (!(records & (1u << (n - 1))))
                continue;
            TFigur &f = *model.figur(n);
            f.setX(x);
            f.setY(y);
            f.xStart = x;
            f.yStart = y;
            f.anzeigen = true;
        }
    }
}

// Every record in turn makes its x step, then its y step from where the x step
// left it, so a figure that moves on both axes slides along a wall.
void TMove::movePass(const QPointer<TMove> &self)
{
    m_holding = false;
    for (int n = m_passFrom.figure; n <= kFigureCount; ++n) {
        for (int axis = n == m_passFrom.figure ? m_passFrom.axis : 0; axis < 2; ++axis) {
            if (!self)
                return;
            TMoveFigur &r = *m_records[size_t(n - 1)];
            const qint32 motion = axis == 0 ? r.xBewegung : r.yBewegung;
            if (motion == 0)
                continue;
            if (axis == 0)
                r.setX(wrapped(qint64(r.X()) + motion));
            else
                r.setY(wrapped(qint64(r.Y()) + motion));
            if (self && m_holding) {
                m_holding = false;
                m_held = axis == 0 ? PassPoint{n, 1} : PassPoint{n + 1, 0};
                return;
            }
        }
    }
}
