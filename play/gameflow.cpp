#include "gameflow.h"

#include "Ereignis.h"
#include "Move.h"
#include "demoplayer.h"
#include "gamerules.h"
#include "levelsequence.h"
#include "lines.h"
#include "lives.h"
#include "memo.h"
#include "playmodel.h"
#include "reachedlevels.h"
#include "runtape.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// What the box says when a replay has come to the tick its recording ended at.
QString replayEndText(replay::Ending recorded, qint64 tick)
{
    switch (recorded) {
    case replay::Ending::Aborted:
        return QCoreApplication::translate("GameFlow", "Wiedergabe zu Ende: Der Lauf wurde bei Tick %1 abgebrochen.")
            .arg(tick);
    case replay::Ending::Quit:
        return QCoreApplication::translate("GameFlow", "Wiedergabe zu Ende: Das Spiel wurde bei Tick %1 beendet.")
            .arg(tick);
    case replay::Ending::Won:
    case replay::Ending::LeftField:
    case replay::Ending::Lost:
        break;
    }
    return QCoreApplication::translate(
        "GameFlow", "Wiedergabe zu Ende: Die Aufnahme endet bei Tick %1, die Wiedergabe ist anders verlaufen.")
        .arg(tick);
}

} // namespace

GameFlow::GameFlow() = default;
GameFlow::~GameFlow() = default;

void GameFlow::attach(toolkit::Memo &levelText, PlayModel &model, TMove &move, TEreignis &hub, FlowView &view)
{
    m_session.attach(model, move);
    m_levelText = &levelText;
    m_model = &model;
    m_move = &move;
    m_view = &view;
    hub.OnFigurenKollision = [this](TFigur *mover, TFigur *met) { livesCall(m_session.meeting(mover, met)); };
    hub.OnPunkt_gesammelt = [this](TFigur *collector, qint32) { livesCall(m_session.pointTaken(collector)); };
    // The level ends between two engine steps, never inside one: the step
    // stops where it is and goes on once the level's end is applied.
    hub.OnAlle_Punkte_gesammelt = [this](TMoveFigur *) {
        m_levelWon = true;
        m_move->holdStep();
    };
}

void GameFlow::livesCall(const GameSession::Call &call)
{
    m_view->callMade(call);
    if (!call.lifeLost && !call.lifeGained)
        return;
    m_view->livesChanged();
    // The run ends between two steps: nothing more moves in this one.
    if (call.lifeLost && m_session.runLost()) {
        m_runLost = true;
        m_move->holdStep();
    }
}

void GameFlow::setTape(replay::Tape *tape, const QString &recordPath)
{
    m_tape = tape;
    m_recorder.setTape(tape, recordPath);
    m_session.setTape(tape);
}

void GameFlow::tapeRunStarted(replay::RunKind kind)
{
    if (!isDemoRunning())
        m_recorder.runStarted(kind, m_session.modes().twoPlayers,
                              m_move->FigurMove(1)->AutosetztenBuchstabe == Move::fromLetter('T'),
                              m_session.playSettings());
}

void GameFlow::tapeLevelStarted(const QString &name, bool stock)
{
    if (!isDemoRunning())
        m_recorder.levelStarted(m_levelText->lines(), name, stock);
}

void GameFlow::tapeRunEnded(replay::Ending ending)
{
    // The test switch's won run ends the program at once, without a box.
    const std::optional<RunRecorder::Ended> ended =
        m_recorder.runEnded(ending, m_session.score(1), m_session.score(2), m_playTest);
    if (ended && ended->replayed) {
        // The game after the replay is the player's own again.
        m_session.setPlaySettings(m_playerSettings);
        m_view->silenceChanged();
    }
    if (ended && !ended->report.isEmpty())
        m_view->report(ended->report);
    if (ended && !ended->message.isEmpty())
        m_view->showMessage(ended->message);
    m_view->runTaped(ending);
}

void GameFlow::setPlayerSettings(const PlaySettings &play)
{
    m_playerSettings = play;
    m_session.setPlaySettings(play);
}

void GameFlow::swapPlayers()
{
    std::swap(m_move->FigurMove(1)->AutosetztenBuchstabe, m_move->FigurMove(2)->AutosetztenBuchstabe);
    m_view->playersSwapped();
}

void GameFlow::startDemo(qint64 tickLimit)
{
    m_demo = std::make_unique<demo::DemoPlayer>();
    m_demoTickLimit = tickLimit;
    m_demoTicks = 0;
}

void GameFlow::stopDemo()
{
    m_demo.reset();
}

void GameFlow::startTitleDemo(qint64 tickLimit)
{
    startDemo(tickLimit);
    m_titleDemo = true;
    m_scoresCount = false;
    levelsequence::Modes &modes = m_session.modes();
    modes.ownLevel = true;
    modes.twoPlayers = false;
}

void GameFlow::endTitleDemo()
{
    stopDemo();
    m_titleDemo = false;
    m_session.modes().ownLevel = false;
}

void GameFlow::startOwnLevel()
{
    levelsequence::Modes &modes = m_session.modes();
    modes.twoPlayers = levelsequence::isTwoPlayerLevel(m_levelText->lines().toBytes());
    modes.ownLevel = true;
    m_scoresCount = false;
    startLevel();
}

GameFlow::Halt GameFlow::tick()
{
    if (m_tape && m_tape->atRecordedEnd()) {
        endReplay();
        return Halt::ReplayAtEnd;
    }
    if (m_demo) {
        if (m_demoTickLimit > 0 && ++m_demoTicks > m_demoTickLimit) {
            m_view->demoOver();
            return Halt::DemoOver;
        }
        // The demo player presses between two ticks, as a person does: its
        // key is taped at the tick before the tape's clock moves on.
        m_session.takeDemoKey(*m_demo);
    }
    m_session.takeTapeKeys();
    // Only player 1 can leave the field. The rest of the tick still runs,
    // without an engine step: the level is over.
    const bool left = m_session.fieldLeft();
    if (left)
        leaveField();
    m_session.steerChasers();
    if (!left && !m_runLost)
        m_session.stepEngine();
    // The figures the step had still to move make their move over the level
    // set up by then, as they did when the next level was set up inside the
    // step; so runs recorded then replay the same. A level taken by that
    // move ends here too.
    while (m_levelWon && !m_runLost) {
        m_levelWon = false;
        m_view->levelWon();
        m_move->resumeHeldStep();
    }
    // A run whose last life is lost is over: the rest of its step, and a
    // level it took on the way, no longer count.
    if (std::exchange(m_runLost, false)) {
        m_levelWon = false;
        loseRun();
    }
    return Halt::None;
}

QString GameFlow::sequenceLevelPath(int number) const
{
    if (m_collection)
        return m_collection->levelPath(number);
    return m_stockFolder + levelsequence::stockLevelName(number, m_session.modes().twoPlayers);
}

bool GameFlow::loadLevel(const QString &path)
{
    QString error;
    const std::optional<toolkit::Lines> level = toolkit::readLevelFile(path, &error);
    if (!level) {
        m_view->showMessage(error);
        return false;
    }
    // A file of nothing but line ends would be won at once, or left through the missing wall.
    if (!levelsequence::hasField(*level)) {
        m_view->showMessage(levelsequence::noFieldMessage(path));
        return false;
    }
    m_levelText->setLines(*level);
    return true;
}

bool GameFlow::loadSequenceLevel()
{
    levelsequence::Modes &modes = m_session.modes();
    while (!loadLevel(sequenceLevelPath(modes.levelNumber))) {
        if (!m_collection || modes.levelNumber >= modes.lastLevel)
            return false;
        modes.levelNumber += 1;
    }
    return true;
}

GameFlow::State GameFlow::state() const
{
    if (m_paused)
        return State::Paused;
    return isTicking() ? State::Running : State::Stopped;
}

void GameFlow::setTicking(bool on)
{
    m_view->setTicking(on);
}

bool GameFlow::pause()
{
    if (m_paused || !isTicking())
        return false;
    setTicking(false);
    m_paused = true;
    m_view->showPause(true);
    return true;
}

void GameFlow::resume()
{
    forgetPause();
    setTicking(true);
}

void GameFlow::forgetPause()
{
    if (std::exchange(m_paused, false))
        m_view->showPause(false);
}

void GameFlow::togglePause()
{
    if (m_questionOpen)
        return;
    if (m_paused)
        resume();
    else
        pause();
}

void GameFlow::pauseIfRunning()
{
    // Only a running level pauses: on the menu, and while a message has
    // stopped the tick, there is nothing to hold.
    if (!m_questionOpen)
        pause();
}

void GameFlow::askToAbort()
{
    setTicking(false);
    m_questionOpen = true;
    const bool aborting =
        m_view->confirm(QCoreApplication::translate("GameFlow", "Willst du wirklich das Spiel abbrechen?"));
    m_questionOpen = false;
    if (!aborting) {
        // A paused game stays paused and waits for "P".
        if (!m_paused)
            setTicking(true);
        return;
    }
    // The play-test ends, and the designer is back in the editor.
    if (m_playTest && !isReplaying())
        endPlayTest();
    else
        abortRun();
}

void GameFlow::endPlayTest()
{
    // The run ends as any aborted run does, then the program.
    abortRun();
    m_view->quit();
}

void GameFlow::replayKey(int key, bool autoRepeat)
{
    if (key == Qt::Key_P && !autoRepeat)
        togglePause();
    else if (key == Qt::Key_Escape)
        abortRun();
}

bool GameFlow::takeKey(int key, bool autoRepeat, const KeyMap &keys)
{
    if (key == Qt::Key_Escape && inLevel()) {
        // The designer goes from a play-test back to the editor; elsewhere
        // Escape is "Spiel abbrechen".
        if (m_playTest)
            endPlayTest();
        else if (!autoRepeat)
            askToAbort();
        return true;
    }
    // "P" belongs to neither player.
    if (key == Qt::Key_P) {
        if (!autoRepeat)
            togglePause();
        return true;
    }
    // A paused level takes no steering: nothing changes until it goes on.
    const std::optional<KeyMap::Binding> steering = keys.find(key);
    if (steering && !m_paused)
        m_session.press(*steering);
    return steering && inLevel();
}

void GameFlow::startLevel()
{
    m_move->los();
    // The set-up placed every mouse; one out of the run is taken off again.
    m_session.keepOutPlayersOff();
    m_view->livesChanged();
    setTicking(true);
}

void GameFlow::resetLevel()
{
    // A level that is left or set up anew never starts paused.
    forgetPause();
    m_session.levelStarted();
    m_session.levelPoints(1) = 0;
    m_session.levelPoints(2) = 0;
    m_model->start = false;
    gamerules::resetDoors([this](int n) -> TFigur & { return *m_model->figur(n); });
}

void GameFlow::leaveField()
{
    setTicking(false);
    // Single-level mode: the end leads back to the menu.
    m_session.modes().ownLevel = true;
    m_view->showMessage(QCoreApplication::translate("GameFlow", "Willkommen in Amerika, damit ist das Spiel zu ende."));
    tapeRunEnded(replay::Ending::LeftField);
    endLevel();
}

void GameFlow::endReplay()
{
    setTicking(false);
    const replay::Ending recorded = m_tape->recording().end.ending;
    const qint64 tick = m_tape->recording().end.tick;
    // A run recorded as won or left that has not ended by now went its own way.
    const bool brokenOff = recorded == replay::Ending::Aborted || recorded == replay::Ending::Quit;
    tapeRunEnded(brokenOff ? recorded : replay::Ending::Aborted);
    resetLevel();
    m_view->showMessage(replayEndText(recorded, tick));
    m_view->showMenu();
    // Under the test switch the program ends with the replay.
    if (m_playTest)
        m_view->quit();
}

void GameFlow::abortRun()
{
    setTicking(false);
    m_scoresCount = false;
    tapeRunEnded(replay::Ending::Aborted);
    resetLevel();
    m_view->showMenu();
}

void GameFlow::endLevel()
{
    // The demo's level is over: back to the title, without a word.
    if (m_titleDemo) {
        m_view->demoOver();
        return;
    }
    const levelsequence::AfterWin next = m_session.afterWin();
    if (next == levelsequence::AfterWin::EndProgram) {
        tapeRunEnded(replay::Ending::Won);
        m_view->quit();
        return;
    }
    if (next != levelsequence::AfterWin::BackToMenu && !nameWinnerAndLoadNext(next))
        return;
    resetLevel();
    levelsequence::Modes &modes = m_session.modes();
    if (modes.ownLevel) {
        m_view->showMenu();
        setTicking(false);
        m_view->showMessage(levelsequence::wonAloneText());
        tapeRunEnded(replay::Ending::Won);
        // Player 1 left the field during a run of the stock levels.
        finishRun();
    } else {
        startLevel();
    }
}

bool GameFlow::nameWinnerAndLoadNext(levelsequence::AfterWin next)
{
    levelsequence::Modes &modes = m_session.modes();
    setTicking(false);
    m_view->playSound(gamerules::kWonSound, false);
    m_view->showMessage(
        levelsequence::winnerText(modes.twoPlayers, m_session.levelPoints(1), m_session.levelPoints(2)));
    m_view->playSound(gamerules::kAfterWinnerSound, true);
    modes.levelNumber += 1;
    if (next == levelsequence::AfterWin::NextLevel) {
        if (loadSequenceLevel()) {
            tapeLevelStarted(levelsequence::stockLevelName(modes.levelNumber, modes.twoPlayers), true);
            noteReached();
            return true;
        }
        // A next stock level that cannot be read leaves the finished one on
        // screen with the tick off, until "Spiel abbrechen".
        if (!m_collection)
            return false;
    }
    sequenceDone();
    return false;
}

void GameFlow::sequenceDone()
{
    m_view->showMessage(levelsequence::allDoneText());
    tapeRunEnded(replay::Ending::Won);
    m_view->showMenu();
    resetLevel();
    finishRun();
    m_view->sequenceFinished();
    // The editor's "Sammlung testen" is over.
    if (m_collection && m_playTest)
        m_view->quit();
}

void GameFlow::loseRun()
{
    setTicking(false);
    const levelsequence::Modes &modes = m_session.modes();
    m_view->showMessage(lives::gameOverText(modes.twoPlayers, m_session.score(1), m_session.score(2)));
    tapeRunEnded(replay::Ending::Lost);
    // Under the test switch the program ends after the box, as after a won level.
    if (modes.testLevel) {
        m_view->quit();
        return;
    }
    m_view->showMenu();
    resetLevel();
    finishRun();
    // The editor's "Sammlung testen" is over.
    if (m_collection && m_playTest)
        m_view->quit();
}

void GameFlow::finishRun()
{
    const levelsequence::Modes &modes = m_session.modes();
    if (std::exchange(m_scoresCount, false))
        m_view->runFinished(modes.levelNumber - modes.firstLevel);
}

QString GameFlow::setKey() const
{
    return m_collection ? ReachedLevels::collectionSet(*m_collection)
                        : ReachedLevels::stockSet(m_session.modes().twoPlayers);
}

void GameFlow::noteReached()
{
    if (!m_reached || !m_scoresCount)
        return;
    const std::optional<QString> problem = m_reached->reach(setKey(), m_session.modes().levelNumber);
    if (problem && !std::exchange(m_reachedProblemTold, true))
        m_view->showMessage(*problem);
}

bool GameFlow::startSequence(bool twoPlayers, bool scoresCount, int firstLevel)
{
    levelsequence::Modes &modes = m_session.modes();
    // Under the test switch the test level is played again, as the first.
    modes.firstLevel = modes.testLevel ? 1 : std::clamp(firstLevel, 1, levelsequence::kStockLevels);
    modes.levelNumber = modes.firstLevel;
    modes.ownLevel = false;
    modes.twoPlayers = twoPlayers;
    if (!modes.testLevel) {
        if (!loadLevel(sequenceLevelPath(modes.firstLevel)))
            return false;
        tapeRunStarted(replay::RunKind::Sequence);
        tapeLevelStarted(levelsequence::stockLevelName(modes.firstLevel, twoPlayers), true);
    }
    m_scoresCount = scoresCount;
    m_reachedProblemTold = false;
    if (!modes.testLevel)
        noteReached();
    startLevel();
    return true;
}

bool GameFlow::startCollection(const LevelCollection &collection, bool scoresCount, int firstLevel)
{
    setCollection(collection);
    levelsequence::Modes &modes = m_session.modes();
    modes.lastLevel = int(collection.levels.size());
    modes.firstLevel = std::clamp(firstLevel, 1, std::max(modes.lastLevel, 1));
    modes.levelNumber = modes.firstLevel;
    modes.ownLevel = false;
    modes.twoPlayers = collection.players == 2;
    m_scoresCount = scoresCount;
    m_reachedProblemTold = false;
    if (!loadSequenceLevel()) {
        m_scoresCount = false;
        resetLevel();
        return false;
    }
    noteReached();
    startLevel();
    return true;
}
