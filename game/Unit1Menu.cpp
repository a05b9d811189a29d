// The title and the menu, the start of a game or an own level, the abort,
// the level display, the command line's test level and the editor.
#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "dialogs.h"
#include "memo.h"
#include "playsteering.h"
#include "programstart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <utility>

namespace {

// The text from the last point of the file's name on, point included.
QString endung(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? QString() : name.mid(punkt);
}

void umschalten(QPushButton *button)
{
    button->setEnabled(!button->isEnabled());
}

} // namespace

void TForm1::Image6Click()
{
    Panel2->hide();
    Panel1->show();
}

void TForm1::BitBtn1Click()
{
    const QPoint links = Image4->pos();
    Image4->move(Image5->pos());
    Image5->move(links);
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
    case 1: umschalten(Button1); break;
    case 2: umschalten(Button5); break;
    case 3: umschalten(Button4); break;
    case 4: umschalten(Button8); break;
    default: Tag = 0; break;
    }
    Tag += 1;
}

void TForm1::neuerAnfang()
{
    for (int n : kJaeger)
        figur(n)->anzeigen = false;
    anim1->start = false;
    Label3->setText(QStringLiteral("0"));
    Label2->setText(QStringLiteral("0"));
    m_steering->levelStarted();
}

void TForm1::Button1Click()
{
    neuerAnfang();
    anim1->show();
    Panel2->hide();
    Levelnummer = 1;
    EinzelLevel = false;
    m_stockRun = !TestModus;
    Panel1->hide();
    ZweiSpieler = !RadioButton1->isChecked();
    // In test mode the test level is played again.
    if (!TestModus && !ladeLevel(stockLevel(1)))
        return;
    Move1->los();
    Timer1->start();
}

void TForm1::Button4Click()
{
    const QString datei = toolkit::dialogs().openFileName(this, QStringLiteral("Valdorien Level Dateien (*.lei)"));
    if (datei.isEmpty())
        return;
    neuerAnfang();
    m_stockRun = false;
    // The stock levels are not to be played as own levels; the comparison is
    // exact, so ".LEV" passes.
    if (endung(datei) == QLatin1String(".lev")) {
        toolkit::dialogs().showMessage(this, QStringLiteral("Level-Datei ist geschützt."));
        return;
    }
    if (!ladeLevel(datei))
        return;
    const QByteArray text = Memo1->lines().toBytes();
    ZweiSpieler = text.contains('S') && text.contains('T');
    EinzelLevel = true;
    QCoreApplication::processEvents();
    Panel1->hide();
    Panel2->hide();
    anim1->show();
    Move1->los();
    Timer1->start();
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
    if (m_form3)
        m_form3->hide();
    if (m_spiel)
        m_spiel->hide();
    QCoreApplication::processEvents();
    const QPointer<TForm1> self(this);
    toolkit::programStart().start(Programmverzeichnis + QStringLiteral("UKO"), {}, [self](bool) {
        if (self)
            self->editorBeendet();
    });
}

void TForm1::editorBeendet()
{
    if (m_spiel)
        m_spiel->show();
    show();
    if (m_form3)
        m_form3->show();
    // The backdrop was shown last; the game stays in front of it even where
    // no window manager keeps it on top.
    raise();
    activateWindow();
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
    Timer1->stop();
    m_frageOffen = true;
    const bool abbrechen = toolkit::dialogs().confirm(this, QStringLiteral("Willst du wirklich das Spiel abbrechen?"));
    m_frageOffen = false;
    if (!abbrechen) {
        // A paused game stays paused and waits for "P".
        if (!m_pausiert)
            Timer1->start();
        return;
    }
    m_stockRun = false;
    levelZuruecksetzen();
    Panel1->show();
}

void TForm1::Timer2Timer()
{
    if (Timer2Tag != 11) {
        Timer2Tag = 11;
        QCoreApplication::processEvents();
        const qsizetype schalter = m_arguments.indexOf(kTestSchalter);
        if (schalter < 0)
            return;
        Panel1->hide();
        Panel2->hide();
        anim1->show();
        TestModus = true;
        if (schalter + 1 >= m_arguments.size()) {
            toolkit::dialogs().showMessage(
                this, QStringLiteral("Nach „%1“ fehlt der Name der Level-Datei.").arg(kTestSchalter));
            return;
        }
        if (!ladeLevel(m_arguments.at(schalter + 1)))
            return;
        Move1->los();
        Timer1->start();
        return;
    }
    if (!TestModus && !EinzelLevel) {
        Label8->setText(QString::number(Levelnummer));
        Label8->adjustSize();
    }
}
