// The 100 ms tick that drives a running level, and the players' keys.
#include "Unit1.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "cast.h"
#include "dialogs.h"
#include "playsteering.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// A mouse's walking frame runs through three pictures on the side it faces.
void naechstesBild(TFigur &f)
{
    f.animation = f.animation - f.temp1 + 1;
    if (f.animation > 2)
        f.animation = 0;
    f.animation += f.temp1;
}

} // namespace

void TForm1::Timer1Timer()
{
    TFigur *spieler1 = figur(1);
    TFigur *spieler2 = figur(2);

    // Only player 1 can leave the field, through a gap in the outer wall.
    if (spieler1->x() < 0 || spieler1->y() < 0 || spieler1->x() > anim1->width()
        || spieler1->y() > anim1->height()) {
        Timer1->stop();
        EinzelLevel = true;
        QCoreApplication::processEvents();
        toolkit::dialogs().showMessage(this, QStringLiteral("Willkommen in Amerika, damit ist das Spiel zu ende."));
        Ereignis1Alle_Punkte_gesammelt(nullptr);
    }

    naechstesBild(*spieler1);
    naechstesBild(*spieler2);

    if (ZweiSpieler) {
        for (int n : cast::kChasers) {
            TFigur *jaeger = figur(n);
            if (!jaeger->anzeigen)
                continue;
            const TFigur *ziel = Move1->Naher(spieler1, spieler2, jaeger);
            steerChaser(n, *ziel);
        }
    } else {
        // Each shown player is chased in turn: with both on the field every
        // chaser makes two steps in one tick.
        for (TFigur *ziel : {spieler1, spieler2}) {
            if (!ziel->anzeigen)
                continue;
            for (int n : cast::kChasers)
                if (figur(n)->anzeigen)
                    steerChaser(n, *ziel);
        }
    }

    TFigur *geist = figur(cast::kGhost);
    if (geist->anzeigen) {
        geist->animation += 1;
        if (geist->animation > 2)
            geist->animation = 0;
    }

    if (anim1->start && Levelnummer <= 20) {
        beforeEngineStep();
        Move1->los();
    }
}

void TForm1::FormKeyDown(int key)
{
    if (!anim1->start)
        return;
    m_steering->keyDown(key);
}
