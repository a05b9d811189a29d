/*
 * Drives the real engine against a hand-set clock and turns its callbacks into strings, so tests
 * compare one ordered list. The constructor wires handlers that append to the shared event list; a
 * test that assigns its own handler replaces that logging. Levels then go in through the memo, and
 * the engine reads them on its next pass.
 */
#include "playfieldfixture.h"

#include "standardsetup.h"

PlayfieldTest::PlayfieldTest()
{
    model1.PunkteBuchstaben = TPunkte::UnterStrich;
    model1.Punktanimation = 13;
    setUpEngine(move1, SetupFor::Game);
    // Steering is switched on by the tests that steer.
    for (int n = 1; n <= TMove::kFigureCount; ++n)
        rec(n).Intelligenz = 0;

    hub.OnPunkt_gesammelt = [this](TFigur *f, qint32 i) {
        log("Punkt " + std::to_string(numberOf(f)) + " #" + std::to_string(i));
    };
    hub.OnLetzter_Punkt_gesammelt = [this](TFigur *f, qint32 i) {
        log("Letzter " + std::to_string(numberOf(f)) + " #" + std::to_string(i));
    };
    hub.OnAlle_Punkte_gesammelt = [this](TMoveFigur *r) { log("Alle r" + std::to_string(r->Nummer())); };
    hub.OnFigurenKollision = [this](TFigur *f, TFigur *other) {
        log("Koll " + std::to_string(numberOf(f)) + ">" + std::to_string(numberOf(other)));
    };
    hub.OnFehler = [this](const QString &message, const QString &component) {
        log("Fehler " + (message + "|" + component).toStdString());
    };
    // At 99 ms steering calls would still leave figures where they are.
    clock.advance(100);
}

void PlayfieldTest::startLevel(std::vector<QByteArray> lines)
{
    memo.setLines(toolkit::Lines(std::move(lines)));
    model1.start = false;
    // This pass also moves: a record with xBewegung 10 set beforehand ends 10 pixels past its
    // start cell.
    move1.los();
}

void PlayfieldTest::standAt(int n, qint32 x, qint32 y)
{
    // Each write shifts the old coordinate into the Alt value: from 0, setting 20 gives Alt 0, and
    // repeating it gives Alt 20.
    for (int i = 0; i < 2; ++i) {
        fig(n).setX(x);
        fig(n).setY(y);
    }
}

int PlayfieldTest::numberOf(const TFigur *f) const
{
    for (int n = 1; n <= PlayModel::kFigureCount; ++n)
        if (model1.figur(n) == f)
            return n;
    // Figure numbers start at 1, so 0 marks a pointer outside the model.
    return 0;
}

std::vector<QByteArray> floorLevel(int w, int h, const std::vector<Wall> &walls)
{
    std::vector<QByteArray> lines(size_t(h), QByteArray(w, '0'));
    for (const Wall &wall : walls)
        lines[size_t(wall.line)][wall.column] = '1';
    return lines;
}

::testing::AssertionResult figureIs(const TFigur &f, qint32 x, qint32 y, qint32 xAlt, qint32 yAlt)
{
    if (f.x() == x && f.y() == y && f.xAlt() == xAlt && f.yAlt() == yAlt)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "figure at (" << f.x() << ", " << f.y() << ") after (" << f.xAlt() << ", " << f.yAlt()
        << "), expected (" << x << ", " << y << ") after (" << xAlt << ", " << yAlt << ")";
}
