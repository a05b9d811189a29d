// What happens when figures meet, when a point is taken and when a level ends.
#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "dialogs.h"
#include "playsteering.h"
#include "memo.h"
#include "sound.h"
#include "tickcount.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <array>

namespace {

// The visible score is the label's text; it runs on over the levels of a game.
void addiere(QLabel *score, int change)
{
    score->setText(QString::number(score->text().toInt() + change));
    score->adjustSize();
}

bool istTuer(int n)
{
    return n == 6 || n == 7 || n == 9 || n == 10;
}

void umschalten(TFigur *tuer)
{
    tuer->animation = tuer->animation == 0 ? -1 : 0;
}

// A lever acts again only a second after its last use, so a mouse standing
// on it does not flip its doors on every step. The difference is taken on
// the wrapping 32-bit counter, so the hold-off survives its wrap.
bool hebelBereit(const TFigur &hebel)
{
    return quint32(toolkit::tickCount() - quint32(hebel.temp2)) > 1000;
}

struct Strafe {
    int jaeger;
    qint32 punkte; // taken from the counter and from the visible score
};

// The chasers that catch a player by their own move, in the order they are tried.
constexpr Strafe kStrafen[] = {{3, 100}, {4, 100}, {12, 260}, {11, 200}};

} // namespace

void TForm1::Ereignis1FigurenKollision(TFigur *SenderFigur, TFigur *KollmitFigur)
{
    const int m = nummer(SenderFigur);
    const int o = nummer(KollmitFigur);
    TFigur *spieler1 = figur(1);
    TFigur *spieler2 = figur(2);

    // A closed door pushes back anything but the ghost. Each coordinate is
    // written back from the value its last write replaced, so the one that
    // did not take part in the move may jump back further.
    if (istTuer(o) && KollmitFigur->animation == 0 && KollmitFigur->anzeigen && m != 12) {
        SenderFigur->setX(SenderFigur->xAlt());
        SenderFigur->setY(SenderFigur->yAlt());
    }

    const bool spielerBewegt = m == 1 || m == 2;
    for (const auto [hebel, tuerZu, tuerAuf] : {std::array{5, 6, 7}, std::array{8, 9, 10}}) {
        if (spielerBewegt && o == hebel && hebelBereit(*figur(hebel))) {
            umschalten(figur(tuerZu));
            umschalten(figur(tuerAuf));
            figur(hebel)->temp2 = qint32(toolkit::tickCount());
            return;
        }
    }

    // A player running into the ghost pays more on the counter than on the score.
    TFigur *geist = figur(12);
    if (geist->anzeigen && o == 12) {
        if (m == 1) {
            Punkte1 -= 250;
            addiere(Label2, -100);
            zurueckschicken(spieler1, geist);
            return;
        }
        if (m == 2 && spieler2->anzeigen) {
            Punkte2 -= 250;
            addiere(Label3, -100);
            zurueckschicken(spieler2, geist);
            return;
        }
    }

    for (const Strafe &strafe : kStrafen) {
        if (m != strafe.jaeger)
            continue;
        // Player 2 first: a hidden player 2 is not on the field and cannot be caught.
        if (o == 2 && spieler2->anzeigen) {
            Punkte2 -= strafe.punkte;
            toolkit::sound().play(QStringLiteral("katzt.wav"), false);
            addiere(Label3, -strafe.punkte);
            zurueckschicken(spieler2, SenderFigur);
        } else if (o == 1) {
            Punkte1 -= strafe.punkte;
            toolkit::sound().play(QStringLiteral("katzt.wav"), false);
            addiere(Label2, -strafe.punkte);
            zurueckschicken(spieler1, SenderFigur);
        }
        return;
    }
}

void TForm1::zurueckschicken(TFigur *spieler, TFigur *jaeger)
{
    FigurMove(nummer(spieler))->Autosetzen();
    FigurMove(nummer(jaeger))->Autosetzen();
}

void TForm1::Ereignis1Punkt_gesammelt(TFigur *Figur, qint32)
{
    toolkit::sound().play(QStringLiteral("kase.wav"), false);
    if (Figur == figur(1)) {
        Punkte1 += 10;
        addiere(Label2, 10);
    } else {
        Punkte2 += 10;
        addiere(Label3, 10);
    }
}

void TForm1::Ereignis1Alle_Punkte_gesammelt(TMoveFigur *)
{
    if (!EinzelLevel) {
        if (TestModus) {
            emit quitRequested();
            return;
        }
        Timer1->stop();
        toolkit::sound().play(QStringLiteral("gew.wav"), false);
        // The field shows the last point gone before the message comes up.
        anim1->go();
        QCoreApplication::processEvents();
        QString sieger = QStringLiteral("Gewonnen!");
        if (ZweiSpieler) {
            if (Punkte1 > Punkte2)
                sieger = QStringLiteral("Gewonnen, schwarze");
            else if (Punkte2 > Punkte1)
                sieger = QStringLiteral("Gewonnen, graue");
            else
                sieger = QStringLiteral("Gewonnen, Beide");
        }
        toolkit::dialogs().showMessage(this, sieger);
        toolkit::sound().play(QStringLiteral("ges3.wav"), true);
        Levelnummer += 1;
        // A next level that cannot be read leaves the finished one on screen
        // with the tick off, until "Spiel abbrechen".
        if (Levelnummer < 6 && !ladeLevel(stockLevel(Levelnummer)))
            return;
        if (Levelnummer >= 6) {
            toolkit::dialogs().showMessage(this, QStringLiteral("Alle Level geschafft!"));
            Panel1->show();
            levelZuruecksetzen();
            runEnded(Levelnummer - 1);
            return;
        }
    }
    levelZuruecksetzen();
    if (EinzelLevel) {
        Panel1->show();
        Timer1->stop();
        toolkit::dialogs().showMessage(this, QStringLiteral("Gewonnen!"));
        // Player 1 left the field during a run of the stock levels.
        runEnded(Levelnummer - 1);
    } else {
        // Sets the new level up from inside the engine step that ended the old one.
        Move1->los();
        Timer1->start();
    }
}

void TForm1::levelZuruecksetzen()
{
    // A level that is left or set up anew never starts paused.
    pauseVergessen();
    m_steering->levelStarted();
    Punkte1 = 0;
    Punkte2 = 0;
    anim1->start = false;
    figur(6)->animation = 0;
    figur(7)->animation = -1;
    figur(9)->animation = 0;
    figur(10)->animation = -1;
}

bool TForm1::ladeLevel(const QString &path)
{
    QString error;
    if (Memo1->loadFromFile(path, &error))
        return true;
    toolkit::dialogs().showMessage(this, error);
    return false;
}

QString TForm1::stockLevel(int nummer) const
{
    return Programmverzeichnis + (ZweiSpieler ? QStringLiteral("lev") : QStringLiteral("ein"))
        + QString::number(nummer) + QStringLiteral(".lev");
}
