#pragma once

#include "Ereignis.h"
#include "playmodel.h"
#include "figurendat.h"
#include "lines.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

class TKollAb;
class TMove;

namespace Move {
// A figure's start letter: none or one of "A" … "Z".
enum class TBuchstaben { keine, BuchstabeA, BuchstabeB, BuchstabeC, BuchstabeD, BuchstabeE,
                         BuchstabeF, BuchstabeG, BuchstabeH, BuchstabeI, BuchstabeJ, BuchstabeK,
                         BuchstabeL, BuchstabeM, BuchstabeN, BuchstabeO, BuchstabeP, BuchstabeQ,
                         BuchstabeR, BuchstabeS, BuchstabeT, BuchstabeU, BuchstabeV, BuchstabeW,
                         BuchstabeX, BuchstabeY, BuchstabeZ };
// The letter's one-character text; empty for `keine`.
QByteArray text(TBuchstaben letter);
// The start letter for a capital "A" … "Z"; `keine` for anything else.
TBuchstaben fromLetter(char letter);

// Whether one level character blocks: letters count as capitals, a letter or
// digit blocks when its flag is set, any other byte never blocks.
bool cellBlocks(char c, const TKollAb &table);
// The engine's wall test for a figure box of width × height at (x, y): blocked
// when one of the four probe points, 4 pixels in from each corner, lies on a
// blocking cell. A probe point left of or above the field counts in column or
// line 0; one below the last line or right of its line's end (or of the first
// line's length) lies on no cell and does not block. A cellSize below 1 blocks nothing.
bool wallTest(const toolkit::Lines &lines, const TKollAb &table, qint64 x, qint64 y,
              qint32 cellSize = 20, qint32 width = 20, qint32 height = 20);
// Whether two cellSize × cellSize boxes come closer than cellSize − margin on both axes.
inline bool overlaps(qint64 ax, qint64 ay, qint64 bx, qint64 by, qint32 margin, qint32 cellSize = 20)
{
    const qint64 reach = qint64(cellSize) - margin;
    return std::abs(ax - bx) < reach && std::abs(ay - by) < reach;
}
} // namespace Move

// Which level characters block movement: one flag per letter and per digit.
// An engine's wall test reads the engine's own table (TMove::Kollisionen).
class TKollAb
{
public:
    bool Buch(char letter) const;       // "A" … "Z"
    void setBuch(char letter, bool on);
    bool Zahl(int digit) const;         // 0 … 9
    void setZahl(int digit, bool on);

    // The digits 1 to 6 as walls, as both programs set the table: for checks
    // of a level outside a running game.
    static TKollAb standardWalls();

    bool operator==(const TKollAb &) const = default;

private:
    std::array<bool, 26> m_buch{};
    std::array<bool, 10> m_zahl{};
};

// One movement record, paired with the figure of the same number in its
// engine's model. Writing X or Y makes one axis step with the wall test,
// point collection and figure collision test, all on what the engine holds.
class TMoveFigur
{
public:
    TMoveFigur(TMove &engine, int number) : m_engine(&engine), m_nummer(number) {}
    TMoveFigur(const TMoveFigur &) = delete;
    TMoveFigur &operator=(const TMoveFigur &) = delete;

    qint32 X() const;
    qint32 Y() const;
    void setX(qint32 v);
    void setY(qint32 v);

    // One steering step of Geschwindigkeit pixels towards (x, y), by Intelligenz.
    void xyintelmove(qint32 x, qint32 y);
    // Puts the figure back on its start cell.
    void Autosetzen();
    // One step of the figure itself along one axis, by dx when it is not 0,
    // else by dy, made as a steering step of mode 2 makes it: refused and
    // written back when the wall test blocks, followed by the figure collision
    // test when it was made. Nothing in the quiet period. True when it was made.
    bool stepDirectly(qint32 dx, qint32 dy);

    int Nummer() const { return m_nummer; }
    // The engine that made the record: its model, hub, blocking table and
    // quiet period are the ones the record's steps use.
    TMove &engine() const { return *m_engine; }

    qint32 Intelligenz = 0;
    qint32 Geschwindigkeit = 0;
    qint32 xBewegung = 0;
    qint32 yBewegung = 0;
    Move::TBuchstaben AutosetztenBuchstabe = Move::TBuchstaben::keine;

private:
    TMove *m_engine;
    int m_nummer;
    // Handlers run inside a step may destroy the engine and its records; the
    // step holds this weakly to see that and stop.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

namespace Move {
class OriginScope;
}

// The movement engine: places the figures on their start letters, moves them
// by their records, keeps them out of walls, collects points and reports
// meetings through the event hub. Each engine acts only on what it holds: its
// model, its hub, its blocking table and the time it was made, so two
// engines in one process (a window and a level played headless beside it)
// never step, block or report in each other's field.
class TMove : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFigureCount = 20;

    explicit TMove(QObject *parent = nullptr);
    ~TMove() override;

    // One engine step: the placement pass when the model's start is false,
    // the move pass, then the model's go.
    void los();
    // Called by a handler during a step (the level's end): the move pass
    // stops after the axis in hand, and the step shows its frame without the
    // figures still to come. resumeHeldStep moves them, from where the pass
    // stopped, over whatever level is set up by then, and shows the frame
    // again; so a level can be set up between two engine steps and the
    // figures still move as if it had been set up inside the step.
    void holdStep() { m_holding = true; }
    void resumeHeldStep();
    // Whichever of the two is nearer to target (sum of axis distances); first on a tie.
    TFigur *Naher(TFigur *first, TFigur *second, TFigur *target) const;

    // The level the engine acts on; not owned.
    PlayModel *model() const { return m_model; }
    void setModel(PlayModel *model);
    TEreignis *EreignisKomponente() const { return m_ereignis; }
    void setEventHub(TEreignis *hub);

    // The table this engine's wall test reads.
    TKollAb &Kollisionen() { return m_kollisionen; }
    const TKollAb &Kollisionen() const { return m_kollisionen; }
    // Record n, counted from 1; nullptr outside 1 … 20.
    TMoveFigur *FigurMove(int n);

    // Whether the engine was made less than 100 ms ago by the tick count: its
    // steps and steering do nothing until then.
    bool inQuietPeriod() const;
    // Where figure `figure` stood before the step this engine is making of
    // it, while that step collects and meets; nothing outside such a step.
    // The rules tell by it whether a figure walks into a door or out of one.
    std::optional<QPoint> stepOrigin(int figure) const;

private:
    friend class Move::OriginScope;

    // The figure whose step is being made and where it stood before it.
    struct StepOrigin {
        int figure = 0;
        QPoint at;
    };

    void placementPass();
    // Moves the figures from `from` on; stops where a handler holds the step.
    void movePass(const QPointer<TMove> &self);
    // The move pass from m_passFrom on, then the model's frame.
    void finishStep(const QPointer<TMove> &self);

    // Where the move pass goes on: figure (1 … 20) and axis (0 x, 1 y).
    struct PassPoint {
        int figure = 1;
        int axis = 0;
    };
    PassPoint m_passFrom;
    std::optional<PassPoint> m_held;
    bool m_holding = false;

    // Taken first, as the engine is made: the quiet period runs from here.
    quint32 m_createdAt;
    QPointer<PlayModel> m_model;
    QPointer<TEreignis> m_ereignis;
    TKollAb m_kollisionen;
    std::optional<StepOrigin> m_stepOrigin;
    std::array<std::unique_ptr<TMoveFigur>, kFigureCount> m_records;
};
