#pragma once

// What the flow tests of a whole run share: a view that plays the window's
// part at a level's end, and a fixture with the game's own figures and a
// clock moved by hand.
#include "gameflow.h"

#include "manualclock.h"
#include "playcore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Hands the level's end to the flow, as the window does, and notes in
// `heard` what the flow shows, one entry a report.
class RefereeView : public FlowView
{
public:
    explicit RefereeView(GameFlow &flow) : m_flow(flow) {}
    void levelWon() override { m_flow.endLevel(); }
    void showMessage(const QString &text) override { heard.push_back("message " + text.toStdString()); }
    void setTicking(bool on) override { ticking = on; }
    bool isTicking() const override { return ticking; }
    void showMenu() override { heard.push_back("menu"); }
    void runFinished(int levels) override { heard.push_back("finished " + std::to_string(levels)); }
    // No tick follows the program's end.
    void quit() override
    {
        heard.push_back("quit");
        ticking = false;
    }

    std::vector<std::string> heard;
    bool ticking = false;

protected:
    GameFlow &m_flow;
};

// A flow attached to the game's figures, seen by a `View` made on it.
template <typename View>
class FlowRunFixture : public ::testing::Test
{
protected:
    FlowRunFixture()
    {
        core.setUp(SetupFor::Game);
        flow.attach(*core.Memo1, *core.model, *core.Move1, *core.Ereignis1, view);
        // Past the engine's quiet period after it was made.
        clock.advance(1000);
    }

    // Ticks while the tick's clock runs, at most `limit` times, 100 ms apart.
    void tickWhileRunning(int limit)
    {
        for (int i = 0; i < limit && view.ticking; ++i) {
            clock.advance(100);
            flow.tick();
        }
    }

    // What the view heard, without the entries that start with `prefix`.
    std::vector<std::string> heardWithout(const std::string &prefix) const
    {
        std::vector<std::string> rest;
        for (const std::string &entry : view.heard)
            if (entry.rfind(prefix, 0) != 0)
                rest.push_back(entry);
        return rest;
    }

    ManualClock clock;
    PlayCore core;
    GameFlow flow;
    View view{flow};
};
