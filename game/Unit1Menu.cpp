// The title and the menu: the runs they start go to the flow; the menu's
// blinking, the level display and the hand-over to the editor are shown here.
#include "Unit1.h"

#include "anim.h"
#include "dialogs.h"
#include "levelsequence.h"
#include "menufocus.h"
#include "menupage.h"
#include "programfolders.h"
#include "editorhandover.h"
#include "startleveloffer.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

void TForm1::Image6Click()
{
    m_demoTimer->stop();
    Panel2->hide();
    Panel1->show();
}

void TForm1::BitBtn1Click()
{
    m_flow.swapPlayers();
}

void TForm1::playersSwapped()
{
    Panel1->swapMice();
}

void TForm1::playersChosen(bool twoPlayers)
{
    (twoPlayers ? Panel1->RadioButton2 : Panel1->RadioButton1)->setChecked(true);
}

void TForm1::Timer4Timer()
{
    // With the blinking switched off the buttons stay lit.
    if (settings().blinkingMenu)
        Tag = Panel1->blink(Tag);
}

void TForm1::Button1Click()
{
    m_flow.runStart().sequence(!Panel1->RadioButton1->isChecked(), Panel1->startLevelOffer->chosen());
}

void TForm1::offerStartLevels()
{
    const bool twoPlayers = Panel1->RadioButton2->isChecked();
    QStringList titles;
    for (int number = 1; number <= levelsequence::kStockLevels; ++number)
        titles << levelsequence::stockLevelTitle(number, twoPlayers);
    // Under the test switch "Los geht es!" plays the test level again.
    const int reached =
        TestModus ? 1 : m_reached.reached(ReachedLevels::stockSet(twoPlayers), levelsequence::kStockLevels);
    Panel1->startLevelOffer->offer(titles, reached);
}

void TForm1::Button4Click()
{
    const QString fileName = toolkit::dialogs().openFileName(this, tr("Valdorien Level Dateien (*.lei)"));
    if (!fileName.isEmpty())
        m_flow.runStart().ownLevelFile(fileName);
}

void TForm1::Button5Click()
{
    m_editorHandOver->start(
        toolkit::companionProgram(Programmverzeichnis, QStringLiteral("UKO")), {Timer1, Timer2, Timer4},
        [this] {
            hide();
            for (QWidget *companion : {m_backdrop.data(), m_markerWindow.data()})
                if (companion)
                    companion->hide();
        },
        [this] {
            if (m_markerWindow)
                m_markerWindow->show();
            showWindow();
        });
}

void TForm1::Button8Click()
{
    close();
}

void TForm1::Button9Click()
{
    m_flow.askToAbort();
}

void TForm1::Timer2Timer()
{
    // The first tick looks at the tape and the command line.
    if (std::exchange(Timer2Tag, 11) != 11) {
        m_flow.runStart().fromCommandLine();
        return;
    }
    if (!TestModus && !EinzelLevel) {
        Label8->setText(levelsequence::levelNumberCaption(Levelnummer, m_session.modes().lastLevel));
        Label8->adjustSize();
    }
    showProgress();
}

void TForm1::fieldShown()
{
    Panel1->focus()->reset();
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

void TForm1::levelNamed(const QString &file)
{
    // The name runs to the window's edge at most.
    const int room = m_stage->width() - Label8->x() - 4;
    Label8->setText(Label8->fontMetrics().elidedText(levelsequence::levelNameCaption(file), Qt::ElideRight, room));
    Label8->adjustSize();
}
