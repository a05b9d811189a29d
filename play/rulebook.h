#pragma once

#include "gamesettings.h"
#include "pathchasers.h"
#include "turnbuffer.h"

#include <array>
#include <memory>

class TFigur;
class TMoveFigur;

// How a mouse takes the turn its player pressed.
class TurnRule
{
public:
    virtual ~TurnRule() = default;
    // Player 1 or 2 pressed for `motion`.
    virtual void turn(int player, TMoveFigur &record, Motion motion) = 0;
    // Before an engine step: a turn kept for later is taken once its way is
    // open. True when the player had one kept (its facing may have changed).
    virtual bool takeOpenTurn(int player, TMoveFigur &record) = 0;
    // A level starts: nothing kept carries over.
    virtual void forget() = 0;
};

// How a chaser heads for its mouse.
class ChaseRule
{
public:
    virtual ~ChaseRule() = default;
    // One steering step of `record` towards `target`; the ghost plans through
    // closed doors where a rule plans at all.
    virtual void steer(TMoveFigur &record, const TFigur &target, bool ghost) = 0;
};

// The rules that the play settings change, chosen once when the settings are
// given: the classic game turns at once and chases straight; the options keep
// early turns and let the chasers find their way round walls and doors.
class RuleBook
{
public:
    explicit RuleBook(const PlaySettings &settings = {});

    // Takes new settings; a rule whose setting stays keeps what it holds.
    void setSettings(const PlaySettings &settings);
    const PlaySettings &settings() const { return m_settings; }

    TurnRule &turns() { return *m_turns; }
    ChaseRule &chase() { return *m_chase; }

private:
    PlaySettings m_settings;
    std::unique_ptr<TurnRule> m_turns;
    std::unique_ptr<ChaseRule> m_chase;
};
