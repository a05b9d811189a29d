#pragma once

#include "Ereignis.h"
#include "Move.h"
#include "manualclock.h"
#include "memo.h"
#include "playcore.h"
#include "playmodel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A level in play as the windows wire it: memo, model, event hub and
// engine, configured like the game. Every event the engine
// raises is logged in order, with figures and records by number:
//   "Punkt 1 #3"   OnPunkt_gesammelt, figure 1, point 3
//   "Letzter 1 #3" OnLetzter_Punkt_gesammelt
//   "Alle r1"      OnAlle_Punkte_gesammelt, Sender record 1
//   "Koll 3>1"     OnFigurenKollision, figure 3 met figure 1
//   "Fehler <message>|<component>"
// The clock stands 100 ms after the engine's creation, past its quiet period.
class PlayfieldTest : public ::testing::Test
{
protected:
    static constexpr quint32 kCreated = 1000;

    PlayfieldTest();

    // Starts a level the way both programs do: new text, start false, los.
    void startLevel(std::vector<QByteArray> lines);
    // Puts figure n at (x, y) with xAlt = x and yAlt = y.
    void standAt(int n, qint32 x, qint32 y);

    TFigur &fig(int n) { return *model1.figur(n); }
    TMoveFigur &rec(int n) { return *move1.FigurMove(n); }
    int numberOf(const TFigur *f) const;
    void log(const std::string &event) { events.push_back(event); }

    ManualClock clock{kCreated};
    PlayCore field;
    toolkit::Memo &memo = *field.Memo1;
    TEreignis &hub = *field.Ereignis1;
    PlayModel &model1 = *field.model;
    TMove &move1 = *field.Move1;
    std::vector<std::string> events;
};

// Whether the figure stands at (x, y) with xAlt and yAlt as its previous values.
::testing::AssertionResult figureIs(const TFigur &f, qint32 x, qint32 y, qint32 xAlt, qint32 yAlt);
#define EXPECT_FIGURE(figure, x, y, xAlt, yAlt) EXPECT_TRUE(figureIs((figure), (x), (y), (xAlt), (yAlt)))

using Events = std::vector<std::string>;

// A level of w × h floor cells with walls "1" at the given cells.
struct Wall {
    int column;
    int line;
};
std::vector<QByteArray> floorLevel(int w, int h, const std::vector<Wall> &walls = {});
