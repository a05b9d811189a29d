#pragma once

#include "gamecommandline.h"

#include <QCoreApplication>
#include <QString>

class GameFlow;
struct LevelCollection;

// How each kind of run starts, for the flow that owns this: the first look
// at the tape and the command line (a recording replayed, the test switch's
// level or collection played), the menu's game of the stock levels, an own
// level, a collection, and the title's demo. What a start shows goes to the
// flow's view; the run's course from there is the flow's.
class RunStart
{
    Q_DECLARE_TR_FUNCTIONS(RunStart)

public:
    explicit RunStart(GameFlow &flow)
        : m_flow(flow)
    {
    }
    RunStart(const RunStart &) = delete;
    RunStart &operator=(const RunStart &) = delete;

    // The game's command line; under the test switch the program is a play-test.
    void setCommandLine(const GameCommandLine &commandLine);

    // The first look, once the window is up: a recording on the tape is
    // played back; under the test switch its level is played, or its folder
    // as a collection; else nothing starts and the title stays.
    void fromCommandLine();
    // "Los geht es!": the stock levels from level `firstLevel` (the test
    // level again under the test switch). Its scores count unless a test or
    // a replay runs.
    void sequence(bool twoPlayers, int firstLevel = 1);
    // "Eigenen Level laden": the level in `path`; a stock level is refused.
    void ownLevelFile(const QString &path);
    // A collection from its first readable level from `firstLevel` on.
    void collection(const LevelCollection &collection, int firstLevel = 1);
    // The recording on the tape, under the settings it was recorded with;
    // one this game cannot play back is refused and the program ends.
    void replay();
    // The title's demo: the next stock level of one player, in turn, played
    // by the demo player in the classic game. False when that level cannot be read.
    bool titleDemo();
    // The title's demo is over: nothing of it is left for the next game.
    void endTitleDemo();

    // Before a game, an own level or a demo: the figures as set up anew
    // (the mice's swap stays), no collection, chasers hidden, no score.
    void freshStart();

private:
    // Whether the recording's levels are the ones here: its stock levels in
    // the stock folder, its test level in the test switch's file.
    bool replayLevelsMatch(QString *error) const;
    // The level of a replay or the demo, already in the text, is shown.
    void showLevel(const QString &name);

    GameFlow &m_flow;
    GameCommandLine m_commandLine;
    // How many demos have played: each plays the next stock level.
    int m_demos = 0;
};
