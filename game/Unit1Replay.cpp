// Recorded runs, their replay, and the demo on the title: the tape hears of
// each run, level, tick and key; the demo player presses player 1's keys.
#include "Unit1.h"

#include "Move.h"
#include "anim.h"
#include "builtinlevel.h"
#include "cast.h"
#include "coverpage.h"
#include "levelgeometry.h"
#include "demoplayer.h"
#include "dialogs.h"
#include "memo.h"
#include "pauseoverlay.h"
#include "playsteering.h"
#include "runtape.h"
#include "sound.h"
#include "standardsetup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

namespace {

// A demo ends by itself after two minutes of play.
constexpr int kDemoTicks = 1200;

void report(const QString &text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

void TForm1::setTape(replay::Tape *tape, const QString &recordPath)
{
    m_tape = tape;
    m_flow.setTape(tape);
    m_recordPath = recordPath;
    // A taped session shows no demo: its ticks belong to the run.
    if (m_tape)
        m_demoTimer->stop();
}

bool TForm1::isReplaying() const
{
    return m_tape && m_tape->isReplaying() && m_tape->isRunning();
}

void TForm1::tapeRunStarted(replay::RunKind kind)
{
    if (m_tape && !isDemoRunning())
        m_tape->runStarted(kind, ZweiSpieler, FigurMove(1)->AutosetztenBuchstabe == Move::fromLetter('T'),
                           recordedPlaySettings(m_session.playSettings()));
}

void TForm1::sequenceStarted()
{
    tapeRunStarted(replay::RunKind::Sequence);
}

void TForm1::tapeLevelStarted(const QString &name, bool stock)
{
    if (m_tape && !isDemoRunning())
        m_tape->levelStarted(Memo1->lines(), name, stock);
}

void TForm1::tapeRunEnded(replay::Ending ending)
{
    if (!m_tape || !m_tape->isRunning())
        return;
    const bool replaying = m_tape->isReplaying();
    const replay::RunEnd end = m_tape->runEnded(ending, m_session.score(1), m_session.score(2));
    if (replaying) {
        // The game after the replay is the player's own again.
        m_session.setPlaySettings(m_settings.play);
        updateSound();
        // What the run came to, for whoever started the replay from a terminal.
        report(tr("Wiedergabe zu Ende bei Tick %1, aufgenommen bei Tick %2.")
                   .arg(end.tick)
                   .arg(m_tape->recording().end.tick));
        // A run that ended by itself is named in a box too, after the game's
        // own message; the test switch's won run ends the program at once.
        if ((ending == replay::Ending::Won || ending == replay::Ending::LeftField) && !isPlayTest())
            toolkit::dialogs().showMessage(this, tr("Wiedergabe zu Ende bei Tick %1.").arg(end.tick));
        return;
    }
    QString error;
    if (!replay::writeRecordingFile(m_recordPath, m_tape->recording(), &error))
        toolkit::dialogs().showMessage(this, error);
    else
        report(tr("Aufzeichnung zu Ende bei Tick %1.").arg(end.tick));
}

void TForm1::replayEnded()
{
    if (isPlayTest())
        emit quitRequested();
}

void TForm1::replayKey(int key, bool autoRepeat)
{
    if (key == Qt::Key_P && !autoRepeat) {
        togglePause();
    } else if (key == Qt::Key_Escape) {
        m_flow.abortRun();
    }
}

bool TForm1::replayLevelsMatch(QString *error) const
{
    const replay::Recording &recording = m_tape->recording();
    for (const replay::RecordedLevel &level : recording.levels) {
        if (level.text)
            continue;
        const std::optional<toolkit::Lines> file = toolkit::readLevelFile(Programmverzeichnis + level.name, error);
        if (!file || !replay::matchesLevel(level, *file, error))
            return false;
    }
    if (recording.kind != replay::RunKind::TestLevel || !m_commandLine.testLevel)
        return true;
    // Through the test switch the level comes from the file it names.
    const std::optional<toolkit::Lines> file = toolkit::readLevelFile(*m_commandLine.testLevel, error);
    return file && replay::matchesLevel(recording.levels.front(), *file, error);
}

void TForm1::startReplay()
{
    const replay::Recording &recording = m_tape->recording();
    QString error;
    const std::optional<PlaySettings> play = playSettingsOfRecording(recording.settings, &error);
    if (!play || !replayLevelsMatch(&error)) {
        toolkit::dialogs().showMessage(this, error);
        emit quitRequested();
        return;
    }
    if (recording.playersSwapped)
        BitBtn1Click();
    m_tape->runStarted(recording.kind, recording.twoPlayers, recording.playersSwapped);
    // The run plays under the options it was recorded with, and in silence.
    m_session.setPlaySettings(*play);
    updateSound();
    switch (recording.kind) {
    case replay::RunKind::Sequence:
        (recording.twoPlayers ? RadioButton2 : RadioButton1)->setChecked(true);
        Button1Click();
        break;
    case replay::RunKind::OwnLevel:
        prepareFreshStart();
        Memo1->setLines(*recording.levels.front().text);
        showLevelName(recording.levels.front().name);
        playOwnLevel();
        break;
    case replay::RunKind::TestLevel:
        TestModus = true;
        prepareFreshStart();
        Memo1->setLines(*recording.levels.front().text);
        showLevelName(recording.levels.front().name);
        showField();
        m_flow.startLevel();
        break;
    }
}

void TForm1::restartDemoTimer()
{
    if (!m_tape && !TestModus && Panel2->isVisible())
        m_demoTimer->start();
}

void TForm1::startDemo()
{
    // Nor while the help or the high-score table lies over the title.
    if (m_tape || TestModus || !Panel2->isVisible() || isDemoRunning() || !helpPage->isHidden()
        || !highScorePage->isHidden())
        return;
    const QString file = QStringLiteral("ein%1.lev").arg(m_demoLevel % 5 + 1);
    const std::optional<toolkit::Lines> level = toolkit::readLevelFile(Programmverzeichnis + file);
    if (!level)
        return;
    m_demoLevel += 1;
    m_flow.startTitleDemo(kDemoTicks);
    updateSound();
    // The demo player plays the classic game.
    m_session.setPlaySettings(PlaySettings());
    prepareFreshStart();
    Memo1->setLines(*level);
    showLevelName(file);
    showField();
    if (!m_demoOverlay)
        m_demoOverlay = new TextOverlay(anim1, QStringLiteral("Demo"), Qt::AlignHCenter | Qt::AlignTop);
    m_demoOverlay->raise();
    m_demoOverlay->show();
    m_flow.startLevel();
}

void TForm1::stopDemo()
{
    if (!isDemoRunning())
        return;
    m_flow.setTicking(false);
    m_flow.endTitleDemo();
    m_demoOverlay->hide();
    m_flow.resetLevel();
    // The demo leaves nothing behind for the next game: the figures and the
    // level text are those of a new window, with no score and no
    // single-level mode.
    resetFigures(anim1->model(), *Move1, SetupFor::Game);
    Memo1->setLines(builtinLevel());
    clearScores();
    m_session.setPlaySettings(m_settings.play);
    updateSound();
    Panel1->hide();
    Panel2->show();
    toolkit::sound().play(QStringLiteral("tarnwick.wav"), true);
    restartDemoTimer();
}
