// What happens when figures meet, when a point is taken and when a level ends.
#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "dialogs.h"
#include "gamerules.h"
#include "levelsequence.h"
#include "lines.h"
#include "playsteering.h"
#include "memo.h"
#include "runtape.h"
#include "sound.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

gamerules::FigureAt TForm1::figureAt() const
{
    return [this](int n) -> TFigur & { return *figure(n); };
}

void TForm1::Ereignis1FigurenKollision(TFigur *SenderFigur, TFigur *KollmitFigur)
{
    showCall(m_session.meeting(SenderFigur, KollmitFigur));
}

void TForm1::Ereignis1Punkt_gesammelt(TFigur *Figur, qint32)
{
    showCall(m_session.pointTaken(Figur));
}

void TForm1::showCall(const GameSession::Call &call)
{
    if (!call.sound.isEmpty())
        toolkit::sound().play(call.sound, false);
    if (call.player != 0)
        showScore(call.player);
}

void TForm1::showScore(int player)
{
    QLabel *label = player == 1 ? Label2 : Label3;
    label->setText(QString::number(m_session.score(player)));
    label->adjustSize();
}

void TForm1::clearScores()
{
    m_session.clearScores();
    Label2->setText(QStringLiteral("0"));
    Label3->setText(QStringLiteral("0"));
}

void TForm1::Ereignis1Alle_Punkte_gesammelt(TMoveFigur *)
{
    // The demo's level is over: back to the title, without a word.
    if (isDemoRunning()) {
        stopDemo();
        return;
    }
    const levelsequence::AfterWin next = m_session.afterWin();
    if (next == levelsequence::AfterWin::EndProgram) {
        tapeRunEnded(replay::Ending::Won);
        emit quitRequested();
        return;
    }
    if (next != levelsequence::AfterWin::BackToMenu && !nameWinnerAndLoadNext(next))
        return;
    resetLevel();
    if (EinzelLevel) {
        Panel1->show();
        Timer1->stop();
        toolkit::dialogs().showMessage(this, levelsequence::kWonAlone);
        tapeRunEnded(replay::Ending::Won);
        // Player 1 left the field during a run of the stock levels.
        runEnded(Levelnummer - 1);
    } else {
        startLevel();
    }
}

bool TForm1::nameWinnerAndLoadNext(levelsequence::AfterWin next)
{
    Timer1->stop();
    toolkit::sound().play(gamerules::kWonSound, false);
    toolkit::dialogs().showMessage(this, levelsequence::winnerText(ZweiSpieler, Punkte1, Punkte2));
    toolkit::sound().play(gamerules::kAfterWinnerSound, true);
    Levelnummer += 1;
    if (next == levelsequence::AfterWin::NextLevel) {
        if (loadSequenceLevel()) {
            tapeLevelStarted(levelsequence::stockLevelName(Levelnummer, ZweiSpieler), true);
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

void TForm1::sequenceDone()
{
    toolkit::dialogs().showMessage(this, levelsequence::kAllDone);
    tapeRunEnded(replay::Ending::Won);
    Panel1->show();
    resetLevel();
    runEnded(Levelnummer - 1);
    // The editor's "Sammlung testen" is over.
    if (m_collection && isPlayTest())
        emit quitRequested();
}

bool TForm1::loadSequenceLevel()
{
    while (!loadLevel(stockLevel(Levelnummer))) {
        if (!m_collection || Levelnummer >= m_session.modes().lastLevel)
            return false;
        Levelnummer += 1;
    }
    return true;
}

void TForm1::resetLevel()
{
    // A level that is left or set up anew never starts paused.
    forgetPause();
    m_session.levelStarted();
    Punkte1 = 0;
    Punkte2 = 0;
    anim1->start = false;
    gamerules::resetDoors(figureAt());
}

bool TForm1::loadLevel(const QString &path)
{
    QString error;
    const std::optional<toolkit::Lines> level = toolkit::readLevelFile(path, &error);
    // A file of nothing but line ends would be won at once, or left through the missing wall.
    if (level && !levelsequence::hasField(*level))
        error = levelsequence::noFieldMessage(path);
    if (!level || !levelsequence::hasField(*level)) {
        toolkit::dialogs().showMessage(this, error);
        return false;
    }
    Memo1->setLines(*level);
    return true;
}

QString TForm1::stockLevel(int number) const
{
    if (m_collection)
        return m_collection->levelPath(number);
    return Programmverzeichnis + levelsequence::stockLevelName(number, ZweiSpieler);
}
