#include "playfieldfixture.h"

#include <memory>
#include <optional>

namespace {

// A second level in play beside the fixture's, made after it (at
// kCreated + 100) and set up as the game sets its own; its hub's events are
// logged apart, with figures and records by their number in its own model.
class TwoEngines : public PlayfieldTest
{
protected:
    TwoEngines()
    {
        other->setUp(SetupFor::Game);
        TEreignis &otherHub = *other->Ereignis1;
        otherHub.OnPunkt_gesammelt = [this](TFigur *f, qint32 i) {
            otherEvents.push_back("Punkt " + std::to_string(otherNumber(f)) + " #" + std::to_string(i));
        };
        otherHub.OnAlle_Punkte_gesammelt = [this](TMoveFigur *r) {
            otherEvents.push_back("Alle r" + std::to_string(r->Nummer()));
        };
        otherHub.OnFigurenKollision = [this](TFigur *f, TFigur *met) {
            otherEvents.push_back("Koll " + std::to_string(otherNumber(f)) + ">" + std::to_string(otherNumber(met)));
        };
    }

    TFigur &otherFig(int n) { return *other->model->figur(n); }
    TMoveFigur &otherRec(int n) { return *other->Move1->FigurMove(n); }
    int otherNumber(const TFigur *f) const
    {
        for (int n = 1; n <= PlayModel::kFigureCount; ++n)
            if (other->model->figur(n) == f)
                return n;
        return 0;
    }
    void otherStandAt(int n, qint32 x, qint32 y)
    {
        for (int i = 0; i < 2; ++i) {
            otherFig(n).setX(x);
            otherFig(n).setY(y);
        }
    }

    std::unique_ptr<PlayCore> other = std::make_unique<PlayCore>();
    Events otherEvents;
};

// Making an engine used to start every engine's quiet period anew and to
// clear the table every wall test read, and closing its window stopped them all.
TEST_F(TwoEngines, ASecondEngineLeavesTheFirstOnesQuietPeriodAndBlockingTable)
{
    move1.Kollisionen().setBuch('Q', true);
    other->Move1->Kollisionen().setZahl(0, true); // floor blocks in the other engine only
    startLevel({"0Q00"});
    other->Memo1->setLines(toolkit::Lines({"0S"}));
    other->startLevel();

    // The other engine's quiet period runs; the first one's is long over.
    standAt(1, 0, 0);
    rec(1).setX(20);
    EXPECT_FIGURE(fig(1), 0, 0, 20, 0); // made, and refused by Q
    otherRec(1).setX(0);
    EXPECT_FIGURE(otherFig(1), 20, 0, 20, 20); // as the placement left it

    clock.advance(100);
    standAt(1, 40, 0);
    rec(1).setX(60);
    EXPECT_FIGURE(fig(1), 60, 0, 40, 0); // the other engine's floor flag is its own

    other.reset(); // its window closes
    rec(1).setX(20);
    EXPECT_FIGURE(fig(1), 60, 0, 20, 0);
}

// Both fields hold the same level: figure 1 beside a point that a cat stands
// on. A step in one moves, collects, meets and reports only there, and the
// step origin that the rules read is named by that engine alone.
TEST_F(TwoEngines, EachEngineStepsMeetsAndReportsOnItsOwnField)
{
    clock.advance(100);
    const std::vector<QByteArray> level = {"000", "0_0"};
    startLevel(level);
    fig(1).Punkteschnappen = true;
    fig(1).FigurKollisionen = true;
    standAt(1, 40, 20);
    standAt(3, 20, 25);
    other->Memo1->setLines(toolkit::Lines(level));
    other->startLevel();
    otherFig(1).Punkteschnappen = true;
    otherFig(1).FigurKollisionen = true;
    otherStandAt(1, 40, 20);
    otherStandAt(3, 20, 25);
    std::optional<QPoint> ownOrigin, otherOrigin;
    const TKollEi logMeeting = hub.OnFigurenKollision;
    hub.OnFigurenKollision = [&](TFigur *f, TFigur *met) {
        logMeeting(f, met);
        ownOrigin = move1.stepOrigin(1);
        otherOrigin = other->Move1->stepOrigin(1);
    };

    rec(1).setX(20);

    EXPECT_FIGURE(fig(1), 20, 20, 40, 20);
    EXPECT_EQ(events, (Events{"Punkt 1 #1", "Alle r1", "Koll 1>3"}));
    EXPECT_EQ(ownOrigin, QPoint(40, 20));
    EXPECT_EQ(otherOrigin, std::nullopt);
    EXPECT_FIGURE(otherFig(1), 40, 20, 40, 20);
    EXPECT_EQ(other->model->GetPunkt(1).Gef, 0);
    EXPECT_EQ(otherEvents, Events{});

    otherRec(1).setX(20);

    EXPECT_FIGURE(otherFig(1), 20, 20, 40, 20);
    EXPECT_EQ(otherEvents, (Events{"Punkt 1 #1", "Alle r1", "Koll 1>3"}));
    EXPECT_FIGURE(fig(1), 20, 20, 40, 20);
    EXPECT_EQ(events.size(), 3u);
}

} // namespace
