#include "playfieldfixture.h"

#include <stdexcept>

namespace {

TEST_F(PlayfieldTest, FirstStepOfALevelCollectsNothingTheNextDoes)
{
    fig(1).Punkteschnappen = true;
    rec(1).xBewegung = 10;

    startLevel({"S_0"}); // placed at 0, moved to 10, over the point at 20
    EXPECT_FIGURE(fig(1), 10, 0, 0, 0);
    EXPECT_EQ(model1.Punktanzahl, 1);
    EXPECT_EQ(events, Events{});

    move1.los();
    EXPECT_FIGURE(fig(1), 20, 0, 10, 0);
    EXPECT_EQ(events, (Events{"Punkt 1 #1", "Alle r1"}));
}

// Every record makes its x step, then its y step from there: a figure moving
// on both axes slides along a wall that refuses one of them and may meet the
// same partner twice. Hidden figures move, collect and are met like shown ones.
TEST_F(PlayfieldTest, MovePassStepsEveryRecordInOrderXThenY)
{
    startLevel({"00000", "0_100", "00000", "00000"});
    ASSERT_FALSE(fig(1).anzeigen);
    fig(1).Punkteschnappen = true;
    fig(1).FigurKollisionen = true;
    standAt(1, 20, 20);
    rec(1).xBewegung = 10; // into the wall at column 2
    rec(1).yBewegung = 10;
    standAt(2, 20, 25); // hidden, met after both steps of figure 1
    fig(3).FigurKollisionen = true;
    standAt(3, 60, 60);
    rec(3).xBewegung = -10;
    standAt(4, 50, 65); // met by figure 3, after figure 1 has moved

    move1.los();

    EXPECT_FIGURE(fig(1), 20, 30, 30, 20);
    EXPECT_FIGURE(fig(3), 50, 60, 60, 60);
    EXPECT_EQ(events, (Events{"Punkt 1 #1", "Alle r1", "Koll 1>2", "Koll 1>2", "Koll 3>4"}));
}

TEST_F(PlayfieldTest, FailureInTheMovePassEndsItReportsAndStillPaints)
{
    startLevel({"_000", "0000"});
    fig(1).Punkteschnappen = true;
    standAt(1, 20, 0);
    rec(1).xBewegung = -20;
    rec(1).yBewegung = 20;
    standAt(2, 40, 0);
    rec(2).xBewegung = 20;
    fig(9).xBewegung = 1; // moved by the animator's frame, which must still come
    hub.OnPunkt_gesammelt = [this](TFigur *, qint32) {
        log("Punkt");
        throw std::runtime_error("handler");
    };

    move1.los();

    EXPECT_EQ(events, (Events{"Punkt", "Fehler Fehler beim indirekten bewegen|Move1"}));
    EXPECT_FIGURE(fig(1), 0, 0, 20, 0); // its y step never came
    EXPECT_FIGURE(fig(2), 40, 0, 40, 0);
    EXPECT_EQ(fig(9).x(), 1);
}

// --- Handlers that call back into the engine ------------------------------------------

// The game's end of a level: from inside OnAlle_Punkte_gesammelt it loads the
// next level, which has fewer points, and starts it. The interrupted
// collection goes on up to the count it read, over the new level's table.
TEST_F(PlayfieldTest, NextLevelStartedFromInsideTheLastPointsEvent)
{
    fig(1).Punkteschnappen = true;
    startLevel({"_S___", "00000"}); // points 1 … 4 at x = 0, 40, 60, 80
    ASSERT_EQ(model1.Punktanzahl, 4);
    for (int i : {1, 3, 4})
        model1.SetGef(i, 1);
    rec(1).xBewegung = 20;

    hub.OnAlle_Punkte_gesammelt = [this](TMoveFigur *r) {
        log("Alle r" + std::to_string(r->Nummer()));
        // Points 1 … 3 at x = 0, 20, 60; S at 40, whence figure 1 moves on to 60.
        memo.setLines(toolkit::Lines({"__S_0"}));
        model1.start = false;
        move1.los();
        log("next level");
    };

    move1.los();

    // Point 3 of the new level lies under the figure and is taken by the
    // interrupted collection; the stale point 4 of the old level was collected.
    EXPECT_EQ(events, (Events{"Punkt 1 #2", "Alle r1", "next level", "Punkt 1 #3"}));
    EXPECT_EQ(model1.Punktanzahl, 3);
    EXPECT_EQ(model1.GetPunkt(1), (TPunktEintrag{0, 0, 0}));
    EXPECT_EQ(model1.GetPunkt(2), (TPunktEintrag{20, 0, 0}));
    EXPECT_EQ(model1.GetPunkt(3), (TPunktEintrag{60, 0, 1}));
    EXPECT_FIGURE(fig(1), 60, 0, 40, 0);
    EXPECT_EQ(fig(1).xStart, 40);
    EXPECT_TRUE(model1.start);
}

// The game's rule for a caught mouse: from inside OnFigurenKollision both
// figures go back to their starts; the interrupted test goes on with the next
// figure number from where the chaser now stands.
TEST_F(PlayfieldTest, AutosetzenFromInsideAMeeting)
{
    startLevel({"S000", "0000", "000U"});
    fig(4).anzeigen = true;
    standAt(4, 60, 40); // waits on the chaser's start
    standAt(1, 60, 25);
    rec(3).Intelligenz = 2;
    rec(3).Geschwindigkeit = 5;
    standAt(3, 60, 20);
    hub.OnFigurenKollision = [this](TFigur *sender, TFigur *other) {
        log("Koll " + std::to_string(numberOf(sender)) + ">" + std::to_string(numberOf(other)));
        if (numberOf(other) == 1) {
            rec(1).Autosetzen();
            rec(3).Autosetzen();
        }
    };

    rec(3).xyintelmove(60, 30);

    EXPECT_EQ(events, (Events{"Koll 3>1", "Koll 3>4"}));
    EXPECT_FIGURE(fig(1), 0, 0, 60, 25);
    EXPECT_FIGURE(fig(3), 60, 40, 60, 25);
}

// A window closed from inside a handler takes its engine along: the step in
// hand ends at once and los touches nothing of the engine afterwards.
TEST_F(PlayfieldTest, EngineDestroyedByAHandlerEndsItsStep)
{
    auto *engine = new TMove;
    engine->setModel(&model1);
    engine->setEventHub(&hub);
    engine->Kollisionen().setZahl(1, true);
    clock.advance(100);
    startLevel({"_0", "00"});
    fig(1).Punkteschnappen = true;
    fig(1).FigurKollisionen = true;
    standAt(1, 20, 0);
    standAt(2, 0, 5);
    engine->FigurMove(1)->xBewegung = -20;
    engine->FigurMove(2)->yBewegung = 20;
    hub.OnPunkt_gesammelt = [&](TFigur *, qint32 i) {
        log("Punkt #" + std::to_string(i));
        delete engine;
    };

    engine->los();

    EXPECT_EQ(events, Events{"Punkt #1"});
    EXPECT_FIGURE(fig(1), 0, 0, 20, 0);
    EXPECT_FIGURE(fig(2), 0, 5, 0, 5);
}

} // namespace
