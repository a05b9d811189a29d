#pragma once

#include "gamesession.h"
#include "levelcollection.h"
#include "runrecorder.h"
#include "runstart.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class PlayModel;
class ReachedLevels;
class TEreignis;
class TMove;
namespace demo {
class DemoPlayer;
}
namespace replay {
class Tape;
enum class Ending;
enum class RunKind;
} // namespace replay
namespace toolkit {
class Memo;
}

// What a run's course reports to whoever shows it: the game's window, or the
// headless game that only keeps score. Each call comes as the flow reaches it
// within a tick.
class FlowView
{
public:
    virtual ~FlowView() = default;
    // A meeting or a taken point changed a score or has a sound.
    virtual void callMade(const GameSession::Call &call) = 0;
    // A mouse lost a life or got one (GameFlow::lives), or a level has
    // started with the lives as they are.
    virtual void livesChanged() {}
    // The level's last point was taken in this tick's engine step. Told after
    // the step has shown its frame; the view hands it to GameFlow::endLevel,
    // or ends what it runs itself (the headless game's referee).
    virtual void levelWon() = 0;

    // What a level's end shows and plays, in the order the flow reaches it. A
    // view that plays no sequence (the headless game) needs none of them.
    virtual void showMessage(const QString &) {}
    virtual void playSound(const QString &, bool) {}
    // The tick's clock, which the view keeps (the window's 100 ms timer):
    // it runs or stands, and says which.
    virtual void setTicking(bool) {}
    virtual bool isTicking() const { return false; }
    // "Pause" over the playfield, or not.
    virtual void showPause(bool) {}
    virtual void showMenu() {}
    // The run has ended so, and the tape has heard of it.
    virtual void runTaped(replay::Ending) {}
    // A run whose scores count is over with `levels` finished: its scores
    // enter the high-score table.
    virtual void runFinished(int) {}
    // The sequence is behind ("Alle Level geschafft!" has been said).
    virtual void sequenceFinished() {}
    // The program ends: a test level is won, a play-test or a replay under
    // the test switch is over.
    virtual void quit() {}
    // The demo's level is over, or its time: back to the title.
    virtual void demoOver() {}

    // What the start of a run shows. A question for the player: yes or no.
    virtual bool confirm(const QString &) { return false; }
    // A line for whoever started the game from a terminal.
    virtual void report(const QString &) {}
    // A new run: the visible scores are 0.
    virtual void scoresCleared() {}
    // The game view comes up over the title and the menu.
    virtual void fieldShown() {}
    // "Level:" names the own, test or demo level in the file `name`.
    virtual void levelNamed(const QString &) {}
    // A demo or a replay has started or ended: whether the game is heard may change.
    virtual void silenceChanged() {}
    // The mice have changed places.
    virtual void playersSwapped() {}
    // A replayed run of the sequence: the menu's choice of players follows it.
    virtual void playersChosen(bool) {}
};

// The course of a run, for the window and the headless game alike: its kind
// and level sequence, the loading of its next level, the tick (who presses:
// the players between two ticks, the demo player and a recording played
// back at the tick's start; the look at the field's gap; the chasers and the
// engine step; what the step reports), where the run stands (running,
// paused, stopped) with its clock, the end of a level and of a run, and the
// high-score decision. The order of a tick is written here and nowhere else;
// what a player sees and hears of it goes to the view.
class GameFlow
{
public:
    GameFlow();
    ~GameFlow();
    GameFlow(const GameFlow &) = delete;
    GameFlow &operator=(const GameFlow &) = delete;

    // The level's text, figures and engine; the engine's events come to this
    // flow, which tells `view` (not owned) of them.
    void attach(toolkit::Memo &levelText, PlayModel &model, TMove &move, TEreignis &hub, FlowView &view);

    GameSession &session() { return m_session; }
    const GameSession &session() const { return m_session; }

    // The run's recorder or player, or none (not owned); a recorded run is
    // written to `recordPath`.
    void setTape(replay::Tape *tape, const QString &recordPath = {});
    replay::Tape *tape() const { return m_tape; }
    bool hasTape() const { return m_tape != nullptr; }
    // A recording is being played back now; or in this session at all.
    bool isReplaying() const { return m_recorder.isReplaying(); }
    bool isReplaySession() const { return m_recorder.isReplaySession(); }
    // What the tape hears: a run starts, a level of it is set up, it ends.
    // The title's demo is not taped.
    void tapeRunStarted(replay::RunKind kind);
    void tapeLevelStarted(const QString &name, bool stock);
    void tapeRunEnded(replay::Ending ending);

    // How each kind of run starts.
    RunStart &runStart() { return m_runStart; }
    // Started by the editor's "Level testen" (the test switch): the end of a
    // play-test, a replay or a tested collection ends the program.
    void setPlayTest(bool on) { m_playTest = on; }
    bool isPlayTest() const { return m_playTest; }
    // The player's own play settings, which every run but the demo and a
    // replay plays by; they take effect at once.
    void setPlayerSettings(const PlaySettings &play);
    const PlaySettings &playerSettings() const { return m_playerSettings; }
    // The mice change places (the menu's swap button, a replay recorded so).
    void swapPlayers();

    // The parts the flow plays on, as attached.
    toolkit::Memo &levelText() { return *m_levelText; }
    PlayModel &model() { return *m_model; }
    TMove &move() { return *m_move; }
    FlowView &view() { return *m_view; }

    // The demo player steers player 1 from the next tick on, one player for
    // the whole run (it keeps its patience from tick to tick); after
    // `tickLimit` ticks (0: none) the demo is over.
    void startDemo(qint64 tickLimit = 0);
    void stopDemo();
    bool isDemoRunning() const { return m_demo != nullptr; }
    // The title's demo: the demo player plays the level in the text for one
    // player, as an own level whose score is no player's; ended, it leaves no
    // single-level mode behind.
    void startTitleDemo(qint64 tickLimit);
    void endTitleDemo();

    // Why a tick did not run.
    enum class Halt {
        None,
        ReplayAtEnd, // the recording played back has come to its end tick: the replay ends
        DemoOver,    // the demo has played its ticks: it ends
    };
    // One tick: the demo player's key, then the keys a recording has due,
    // then the field's gap (player 1 only), then the chasers steer and the
    // engine steps while the level runs, and last the level's end, if the
    // step came to it. A player's own key is pressed between two ticks
    // through the session, as it comes.
    Halt tick();

    // Where the run stands: a level runs (the tick's clock runs), stands
    // paused, or neither (the title, the menu, or a message or question has
    // stopped the clock).
    enum class State { Stopped, Running, Paused };
    State state() const;
    // Whether a level runs or stands paused.
    bool inLevel() const { return state() != State::Stopped; }
    bool isTicking() const { return m_view->isTicking(); }
    bool isPaused() const { return m_paused; }
    // The tick's clock runs or stands; the view's timer follows.
    void setTicking(bool on);
    // Only a running level pauses; false when none runs.
    bool pause();
    // The paused level goes on.
    void resume();
    // The pause is taken back without the clock starting: the level is left.
    void forgetPause();
    // "P": a running level pauses, a paused one goes on; while the abort
    // question is up, its answer alone decides.
    void togglePause();
    // A running level pauses (the window lost the focus), unless the abort
    // question is up.
    void pauseIfRunning();
    // "Spiel abbrechen": the clock stands while the player is asked; yes
    // breaks the run off (and ends a play-test), no lets a level that was
    // not paused go on.
    void askToAbort();
    // The play-test is over: the run is broken off and the program ends.
    void endPlayTest();
    // A key during a replay: Escape breaks it off, P pauses, the rest is ignored.
    void replayKey(int key, bool autoRepeat);
    // A key in the game, past the title, the menu and the pages: Escape
    // ends a play-test or asks to abort, P pauses or goes on (held down, it
    // would do both by turns), and a steering key of `keys` presses its
    // player's action unless the level stands paused. True when the key is
    // the game's: a steering key is, while a level runs or stands paused.
    bool takeKey(int key, bool autoRepeat, const KeyMap &keys);

    // A run of the stock sequence starts at level `firstLevel` (a test level
    // is played again instead); `scoresCount` when its end may enter the
    // high-score table. False when that level cannot be read.
    bool startSequence(bool twoPlayers, bool scoresCount, int firstLevel = 1);
    // A run of `collection` starts at its first readable level from
    // `firstLevel` on; false when none is.
    bool startCollection(const LevelCollection &collection, bool scoresCount, int firstLevel = 1);
    // Where a run whose scores count notes each level of its set it reaches
    // (not owned); none by default, as for the headless game.
    void setReachedLevels(ReachedLevels *reached) { m_reached = reached; }
    // The key of the set being played in `ReachedLevels`.
    QString setKey() const;
    // The own level in the text starts, for two players when it holds both
    // mice's letters; its score never enters the table.
    void startOwnLevel();
    // The lives player 1 or 2 has left; 0 when the run counts none.
    int lives(int player) const { return m_session.lives(player); }

    // The high-score decision: whether the run's end enters the table. A
    // demo, an own level, a replay and a broken-off run never do.
    bool scoresCount() const { return m_scoresCount; }
    void dropScores() { m_scoresCount = false; }

    // The level sequence: the stock levels in `stockFolder()` (ending in
    // "/"), or a collection's levels when one is played.
    QString &stockFolder() { return m_stockFolder; }
    const std::optional<LevelCollection> &collection() const { return m_collection; }
    void setCollection(std::optional<LevelCollection> collection) { m_collection = std::move(collection); }
    // The file of level `number` of the sequence.
    QString sequenceLevelPath(int number) const;

    // Reads a level file into the level text; one that cannot be read, or
    // holds no field, is named to the view and the text stays.
    bool loadLevel(const QString &path);
    // Loads the sequence's level at the run's level number; a level of a
    // collection that cannot be read is named and passed over. False when
    // none could be.
    bool loadSequenceLevel();
    // The level in the text starts: the engine sets it up, the clock runs.
    void startLevel();
    // Counters to 0, the level to be set up anew, the doors as they start.
    void resetLevel();
    // Player 1 has run out through a gap in the outer wall: the level ends as
    // an own level does, back to the menu.
    void leaveField();
    // A replay has come to its recording's end tick: it says so, as the
    // recording ended, and goes back to the menu.
    void endReplay();
    // The run is broken off ("Spiel abbrechen", Escape in a replay): the
    // clock stands, the tape hears of it, its scores do not count, the level
    // is left for the menu.
    void abortRun();
    // The level is won (or player 1 has left the field, as an own level):
    // the winner is named, the next level of the sequence set up, or the
    // run ends. Where a level's end is decided.
    void endLevel();

private:
    // The end of a level of the sequence: the winner is named, and the next
    // level is loaded. False when there is none or it cannot be read.
    bool nameWinnerAndLoadNext(levelsequence::AfterWin next);
    // The sequence is behind: "Alle Level geschafft!", back to the menu.
    void sequenceDone();
    // The run is over; its scores enter the table if they count.
    void finishRun();
    // The level at the run's level number is reached in its set: kept, if the run counts.
    void noteReached();
    // A catch or a point changed a mouse's lives: the view hears of it, and
    // the run's last life ends the step where it stands.
    void livesCall(const GameSession::Call &call);
    // Every mouse has lost its last life: "Spiel vorbei!", back to the menu.
    void loseRun();

    GameSession m_session;
    toolkit::Memo *m_levelText = nullptr;
    PlayModel *m_model = nullptr;
    TMove *m_move = nullptr;
    FlowView *m_view = nullptr;
    // The engine step in hand took the level's last point.
    bool m_levelWon = false;
    // The tick in hand took the run's last life.
    bool m_runLost = false;
    bool m_paused = false;
    bool m_scoresCount = false;
    // The demo on the title, not the demo player steering a run.
    bool m_titleDemo = false;
    replay::Tape *m_tape = nullptr;
    RunRecorder m_recorder;
    bool m_playTest = false;
    // The abort question is up.
    bool m_questionOpen = false;
    PlaySettings m_playerSettings;
    std::unique_ptr<demo::DemoPlayer> m_demo;
    qint64 m_demoTickLimit = 0;
    qint64 m_demoTicks = 0;
    QString m_stockFolder;
    std::optional<LevelCollection> m_collection;
    RunStart m_runStart{*this};
    ReachedLevels *m_reached = nullptr;
    // A state file that cannot be written is named once a run.
    bool m_reachedProblemTold = false;
};
