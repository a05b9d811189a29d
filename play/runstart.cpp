#include "runstart.h"

#include "Move.h"
#include "builtinlevel.h"
#include "cast.h"
#include "gameflow.h"
#include "levelgeometry.h"
#include "levelsequence.h"
#include "memo.h"
#include "playmodel.h"
#include "runtape.h"
#include "standardsetup.h"

#include <QFileInfo>

namespace {

// A demo ends by itself after two minutes of play.
constexpr qint64 kDemoTicks = 1200;

} // namespace

void RunStart::setCommandLine(const GameCommandLine &commandLine)
{
    m_commandLine = commandLine;
    m_flow.setPlayTest(commandLine.playTest);
}

void RunStart::fromCommandLine()
{
    if (m_flow.isReplaySession()) {
        replay();
        return;
    }
    if (!m_commandLine.playTest)
        return;
    FlowView &view = m_flow.view();
    levelsequence::Modes &modes = m_flow.session().modes();
    view.fieldShown();
    modes.testLevel = true;
    if (!m_commandLine.testLevel) {
        view.showMessage(tr("Nach „%1“ fehlt der Name der Level-Datei.").arg(level::kTestSwitch));
        return;
    }
    const QString &file = *m_commandLine.testLevel;
    // A folder is a collection, played through as the stock levels are.
    if (QFileInfo(file).isDir()) {
        modes.testLevel = false;
        QString error;
        if (const std::optional<LevelCollection> found = collections::read(file, &error))
            collection(*found, m_commandLine.firstLevel.value_or(1));
        else
            view.showMessage(error);
        return;
    }
    if (!m_flow.loadLevel(file))
        return;
    view.levelNamed(file);
    m_flow.tapeRunStarted(replay::RunKind::TestLevel);
    m_flow.tapeLevelStarted(file, false);
    m_flow.startLevel();
}

void RunStart::sequence(bool twoPlayers, int firstLevel)
{
    freshStart();
    m_flow.view().fieldShown();
    // A test level played again and a replayed run are no new scores.
    m_flow.startSequence(twoPlayers, !m_flow.session().modes().testLevel && !m_flow.isReplaySession(), firstLevel);
}

void RunStart::ownLevelFile(const QString &path)
{
    freshStart();
    // The stock levels are not to be played as own levels; the comparison is
    // exact, so ".LEV" passes.
    if (level::isProtectedFile(path)) {
        m_flow.view().showMessage(level::protectedMessage());
        return;
    }
    if (!m_flow.loadLevel(path))
        return;
    m_flow.view().levelNamed(path);
    m_flow.view().fieldShown();
    m_flow.startOwnLevel();
    m_flow.tapeRunStarted(replay::RunKind::OwnLevel);
    m_flow.tapeLevelStarted(path, false);
}

void RunStart::collection(const LevelCollection &collection, int firstLevel)
{
    FlowView &view = m_flow.view();
    freshStart();
    for (const QString &problem : collection.problems)
        view.showMessage(tr("Levelsammlung „%1“: %2").arg(collection.name, problem));
    view.fieldShown();
    // The designer's test of a collection and a replay are no new scores.
    if (m_flow.startCollection(collection, !m_flow.isPlayTest() && !m_flow.isReplaySession(), firstLevel))
        return;
    view.showMessage(tr("In der Levelsammlung „%1“ ist kein Level lesbar.").arg(collection.name));
    view.showMenu();
    if (m_flow.isPlayTest())
        view.quit();
}

bool RunStart::replayLevelsMatch(QString *error) const
{
    const replay::Recording &recording = m_flow.tape()->recording();
    for (const replay::RecordedLevel &level : recording.levels) {
        if (level.text)
            continue;
        const std::optional<toolkit::Lines> file = toolkit::readLevelFile(m_flow.stockFolder() + level.name, error);
        if (!file || !replay::matchesLevel(level, *file, error))
            return false;
    }
    if (recording.kind != replay::RunKind::TestLevel || !m_commandLine.testLevel)
        return true;
    // Through the test switch the level comes from the file it names.
    const std::optional<toolkit::Lines> file = toolkit::readLevelFile(*m_commandLine.testLevel, error);
    return file && replay::matchesLevel(recording.levels.front(), *file, error);
}

void RunStart::replay()
{
    replay::Tape &tape = *m_flow.tape();
    const replay::Recording &recording = tape.recording();
    FlowView &view = m_flow.view();
    QString error;
    const std::optional<PlaySettings> play = playSettingsOfRecording(recording.settings, &error);
    if (!play || !replayLevelsMatch(&error)) {
        view.showMessage(error);
        view.quit();
        return;
    }
    if (recording.playersSwapped)
        m_flow.swapPlayers();
    tape.runStarted(recording.kind, recording.twoPlayers, recording.playersSwapped);
    // The run plays under the options it was recorded with, and in silence.
    m_flow.session().setPlaySettings(*play);
    view.silenceChanged();
    switch (recording.kind) {
    case replay::RunKind::Sequence:
        view.playersChosen(recording.twoPlayers);
        // A run continued past level 1 starts where it did.
        sequence(recording.twoPlayers,
                 recording.levels.empty() ? 1 : levelsequence::stockLevelNumber(recording.levels.front().name));
        break;
    case replay::RunKind::OwnLevel:
        freshStart();
        m_flow.levelText().setLines(*recording.levels.front().text);
        showLevel(recording.levels.front().name);
        m_flow.startOwnLevel();
        break;
    case replay::RunKind::TestLevel:
        m_flow.session().modes().testLevel = true;
        freshStart();
        m_flow.levelText().setLines(*recording.levels.front().text);
        showLevel(recording.levels.front().name);
        m_flow.startLevel();
        break;
    }
}

void RunStart::showLevel(const QString &name)
{
    m_flow.view().levelNamed(name);
    m_flow.view().fieldShown();
}

bool RunStart::titleDemo()
{
    const QString file = levelsequence::stockLevelName(m_demos % levelsequence::kStockLevels + 1, false);
    const std::optional<toolkit::Lines> level = toolkit::readLevelFile(m_flow.stockFolder() + file);
    if (!level)
        return false;
    m_demos += 1;
    m_flow.startTitleDemo(kDemoTicks);
    m_flow.view().silenceChanged();
    // The demo player plays the classic game.
    m_flow.session().setPlaySettings(PlaySettings());
    freshStart();
    m_flow.levelText().setLines(*level);
    showLevel(file);
    m_flow.startLevel();
    return true;
}

void RunStart::endTitleDemo()
{
    m_flow.setTicking(false);
    m_flow.endTitleDemo();
    m_flow.resetLevel();
    // The figures and the level text are those of a new window, with no
    // score and no single-level mode.
    resetFigures(m_flow.model(), m_flow.move(), SetupFor::Game);
    m_flow.levelText().setLines(builtinLevel());
    m_flow.session().clearScores();
    m_flow.view().scoresCleared();
    m_flow.session().setPlaySettings(m_flow.playerSettings());
    m_flow.view().silenceChanged();
}

void RunStart::freshStart()
{
    // Nothing of the last game or the demo carries over: no motion, facing,
    // lever hold-off or position; the mice's swap stays.
    PlayModel &model = m_flow.model();
    resetFigures(model, m_flow.move(), SetupFor::Game);
    m_flow.setCollection(std::nullopt);
    m_flow.session().modes().lastLevel = levelsequence::kStockLevels;
    for (int n : cast::kChasers)
        model.figur(n)->anzeigen = false;
    model.start = false;
    m_flow.session().clearScores();
    m_flow.view().scoresCleared();
    m_flow.session().levelStarted();
}
