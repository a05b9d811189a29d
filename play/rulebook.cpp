/*
 * Supplies both variants of each play rule and swaps them when the settings change. A turn is
 * either written straight into the engine record or goes through a buffer per player, with
 * doorways::wayOpen as the test of its way; a chaser either uses the record's own xyintelmove or
 * is steered by PathChasers. RuleBook owns one rule object of each kind, and a rule's state lives
 * in that object, so replacing it discards what it held.
 */
#include "rulebook.h"

#include "Move.h"
#include "doorways.h"

namespace {

// The classic game: a key sets the motion at once.
class ImmediateTurns final : public TurnRule
{
public:
    void turn(int, TMoveFigur &record, Motion motion) override
    {
        record.xBewegung = motion.x;
        record.yBewegung = motion.y;
    }
    bool takeOpenTurn(int, TMoveFigur &) override { return false; }
    void forget() override {}
};

// "RichtungVormerken": a turn whose way is walled is kept until it opens.
class KeptTurns final : public TurnRule
{
public:
    void turn(int player, TMoveFigur &record, Motion motion) override
    {
        buffer(player).press(record, motion, wayTest(record));
    }
    bool takeOpenTurn(int player, TMoveFigur &record) override
    {
        if (!buffer(player).pending())
            return false;
        // The turn may stay kept if its way is still closed. True is returned either way: it says
        // that a turn was pending, not that it was taken.
        buffer(player).beforeStep(record, wayTest(record));
        return true;
    }
    void forget() override
    {
        for (TurnBuffer &b : m_buffers)
            b.forget();
    }

private:
    // Only 2 picks the second buffer; any other number shares the first, so the index stays within
    // the array.
    TurnBuffer &buffer(int player) { return m_buffers[player == 2 ? 1 : 0]; }
    static WayTest wayTest(TMoveFigur &record)
    {
        // Holds the record by reference, so the test must not outlive it; TurnBuffer uses it only
        // during the call.
        return [&record](Motion m) { return doorways::wayOpen(record, m); };
    }

    std::array<TurnBuffer, 2> m_buffers;
};

// The classic game: straight at the mouse, waiting behind a wall.
class StraightChase final : public ChaseRule
{
public:
    void steer(TMoveFigur &record, const TFigur &target, bool) override
    {
        record.xyintelmove(target.x(), target.y());
    }
};

// "KlugeVerfolger": the shortest way round walls and closed doors.
class PathChase final : public ChaseRule
{
public:
    void steer(TMoveFigur &record, const TFigur &target, bool ghost) override
    {
        m_chasers.steer(record, target.x(), target.y(), ghost);
    }

private:
    PathChasers m_chasers;
};

std::unique_ptr<TurnRule> turnRule(bool kept)
{
    if (kept)
        return std::make_unique<KeptTurns>();
    return std::make_unique<ImmediateTurns>();
}

std::unique_ptr<ChaseRule> chaseRule(bool smart)
{
    if (smart)
        return std::make_unique<PathChase>();
    return std::make_unique<StraightChase>();
}

} // namespace

RuleBook::RuleBook(const PlaySettings &settings)
    : m_settings(settings)
    , m_turns(turnRule(settings.bufferedTurns))
    , m_chase(chaseRule(settings.smartChasers))
{
}

void RuleBook::setSettings(const PlaySettings &settings)
{
    // Compared with the settings still held, so m_settings is replaced last. A rule that changes
    // is destroyed here, and a reference taken earlier from turns() or chase() ends with it.
    if (settings.bufferedTurns != m_settings.bufferedTurns)
        m_turns = turnRule(settings.bufferedTurns);
    if (settings.smartChasers != m_settings.smartChasers)
        m_chase = chaseRule(settings.smartChasers);
    m_settings = settings;
}
