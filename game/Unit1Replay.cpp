// Recorded runs and the demo on the title: the flow tapes and replays them,
// and starts the demo; here the window shows what they need.
#include "Unit1.h"

#include "coverpage.h"
#include "menupage.h"
#include "anim.h"
#include "pauseoverlay.h"
#include "sound.h"

#include <QTimer>

#include <cstdio>

void TForm1::setTape(replay::Tape *tape, const QString &recordPath)
{
    m_flow.setTape(tape, recordPath);
    // A taped session shows no demo: its ticks belong to the run.
    if (tape)
        m_demoTimer->stop();
}

bool TForm1::isReplaying() const
{
    return m_flow.isReplaying();
}

void TForm1::report(const QString &text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void TForm1::restartDemoTimer()
{
    if (!m_flow.hasTape() && !TestModus && Panel2->isVisible())
        m_demoTimer->start();
}

void TForm1::startDemo()
{
    // Nor while the help or the high-score table lies over the title.
    if (m_flow.hasTape() || TestModus || !Panel2->isVisible() || isDemoRunning() || !helpPage->isHidden()
        || !highScorePage->isHidden())
        return;
    if (!m_flow.runStart().titleDemo())
        return;
    if (!m_demoOverlay)
        m_demoOverlay = new TextOverlay(anim1, QStringLiteral("Demo"), Qt::AlignHCenter | Qt::AlignTop);
    m_demoOverlay->raise();
    m_demoOverlay->show();
}

void TForm1::stopDemo()
{
    if (!isDemoRunning())
        return;
    m_flow.runStart().endTitleDemo();
    m_demoOverlay->hide();
    Panel1->hide();
    Panel2->show();
    toolkit::sound().play(QStringLiteral("tarnwick.wav"), true);
    restartDemoTimer();
}
