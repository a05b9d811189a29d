// The title and the menu, the start of a game or an own level, the abort,
// the level display, the command line's test level and the editor.
#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "dialogs.h"
#include "cast.h"
#include "levelgeometry.h"
#include "levelsequence.h"
#include "memo.h"
#include "menufocus.h"
#include "playsteering.h"
#include "programfolders.h"
#include "programstart.h"
#include "runtape.h"
#include "standardsetup.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

namespace {

// The text from the last point of the file's name on, point included.
void toggleEnabled(QPushButton *button)
{
    button->setEnabled(!button->isEnabled());
}

} // namespace

void TForm1::Image6Click()
{
    m_demoTimer->stop();
    Panel2->hide();
    Panel1->show();
}

void TForm1::BitBtn1Click()
{
    const QPoint left = Image4->pos();
    Image4->move(Image5->pos());
    Image5->move(left);
    std::swap(FigurMove(1)->AutosetztenBuchstabe, FigurMove(2)->AutosetztenBuchstabe);
}

void TForm1::Timer4Timer()
{
    // With the blinking switched off the buttons stay lit.
    if (!settings().blinkingMenu)
        return;
    // One cycle of five ticks: the four buttons flip one after the other,
    // top to bottom, then one tick passes without change.
    switch (Tag) {
    case 1: toggleEnabled(Button1); break;
    case 2: toggleEnabled(Button5); break;
    case 3: toggleEnabled(Button4); break;
    case 4: toggleEnabled(Button8); break;
    default: Tag = 0; break;
    }
    Tag += 1;
    m_menuFocus->lit();
}

void TForm1::prepareFreshStart()
{
    // Nothing of the last game or the demo carries over: no motion, facing,
    // lever hold-off or position; the mice's swap stays.
    resetFigures(anim1->model(), *Move1, SetupFor::Game);
    m_flow.setCollection(std::nullopt);
    m_session.modes().lastLevel = levelsequence::kStockLevels;
    for (int n : cast::kChasers)
        figure(n)->anzeigen = false;
    anim1->start = false;
    clearScores();
    m_session.levelStarted();
}

void TForm1::Button1Click()
{
    prepareFreshStart();
    showField();
    // A replayed run is no new score.
    m_flow.startSequence(!RadioButton1->isChecked(), !TestModus && !(m_tape && m_tape->isReplaying()));
}

void TForm1::Button4Click()
{
    const QString fileName = toolkit::dialogs().openFileName(this, tr("Valdorien Level Dateien (*.lei)"));
    if (fileName.isEmpty())
        return;
    prepareFreshStart();
    // The stock levels are not to be played as own levels; the comparison is
    // exact, so ".LEV" passes.
    if (level::isProtectedFile(fileName)) {
        toolkit::dialogs().showMessage(this, level::protectedMessage());
        return;
    }
    if (!m_flow.loadLevel(fileName))
        return;
    showLevelName(fileName);
    playOwnLevel();
    tapeRunStarted(replay::RunKind::OwnLevel);
    tapeLevelStarted(fileName, false);
}

void TForm1::playOwnLevel()
{
    showField();
    m_flow.startOwnLevel();
}

void TForm1::Button5Click()
{
    // The game stands still while the editor runs: its timers are stopped
    // instead of the event loop being blocked, and start again afterwards.
    m_timersBeforeEditor.clear();
    for (QTimer *timer : {Timer1, Timer2, Timer4}) {
        if (timer->isActive()) {
            m_timersBeforeEditor << timer;
            timer->stop();
        }
    }
    hide();
    if (m_backdrop)
        m_backdrop->hide();
    if (m_markerWindow)
        m_markerWindow->hide();
    const QPointer<TForm1> self(this);
    toolkit::programStart().start(toolkit::companionProgram(Programmverzeichnis, QStringLiteral("UKO")), {}, [self](bool) {
        if (self)
            self->editorClosed();
    });
}

void TForm1::editorClosed()
{
    if (m_markerWindow)
        m_markerWindow->show();
    showWindow();
    for (QTimer *timer : std::as_const(m_timersBeforeEditor))
        timer->start();
    m_timersBeforeEditor.clear();
}

void TForm1::Button8Click()
{
    close();
}

void TForm1::Button9Click()
{
    m_flow.setTicking(false);
    m_abortQuestionOpen = true;
    const bool aborting = toolkit::dialogs().confirm(this, tr("Willst du wirklich das Spiel abbrechen?"));
    m_abortQuestionOpen = false;
    if (!aborting) {
        // A paused game stays paused and waits for "P".
        if (!m_flow.isPaused())
            m_flow.setTicking(true);
        return;
    }
    // The play-test ends, and the designer is back in the editor.
    if (isPlayTest() && !isReplaying()) {
        endPlayTest();
        return;
    }
    m_flow.abortRun();
}

void TForm1::Timer2Timer()
{
    if (Timer2Tag != 11) {
        Timer2Tag = 11;
        if (m_tape && m_tape->isReplaying()) {
            startReplay();
            return;
        }
        if (!m_commandLine.playTest)
            return;
        showField();
        TestModus = true;
        if (!m_commandLine.testLevel) {
            toolkit::dialogs().showMessage(
                this, tr("Nach „%1“ fehlt der Name der Level-Datei.").arg(level::kTestSwitch));
            return;
        }
        const QString &file = *m_commandLine.testLevel;
        // A folder is a collection, played through as the stock levels are.
        if (QFileInfo(file).isDir()) {
            TestModus = false;
            QString error;
            if (const std::optional<LevelCollection> collection = collections::read(file, &error))
                playCollection(*collection);
            else
                toolkit::dialogs().showMessage(this, error);
            return;
        }
        if (!m_flow.loadLevel(file))
            return;
        showLevelName(file);
        tapeRunStarted(replay::RunKind::TestLevel);
        tapeLevelStarted(file, false);
        m_flow.startLevel();
        return;
    }
    if (!TestModus && !EinzelLevel) {
        Label8->setText(levelsequence::levelNumberCaption(Levelnummer, m_session.modes().lastLevel));
        Label8->adjustSize();
    }
}

void TForm1::showField()
{
    m_menuFocus->reset();
    Panel1->hide();
    Panel2->hide();
    // The menu's blinking waits for the menu: nothing of a hidden page runs
    // during play.
    if (Timer4->isActive()) {
        Timer4->stop();
        m_blinkingResting = true;
    }
    anim1->show();
}

void TForm1::wakeMenuBlinking()
{
    if (std::exchange(m_blinkingResting, false))
        Timer4->start();
}

void TForm1::showLevelName(const QString &file)
{
    // The name runs to the window's edge at most.
    const int room = m_stage->width() - Label8->x() - 4;
    Label8->setText(Label8->fontMetrics().elidedText(levelsequence::levelNameCaption(file), Qt::ElideRight, room));
    Label8->adjustSize();
}
