#include "standardsetup.h"

#include "Move.h"
#include "anim.h"

#include <QFont>

namespace {

struct FigurSetup {
    int bild;
    int animation;
    bool anzeigen;
    bool punkteschnappen;
    bool figurKollisionen;
};

// Figures 1 … 12 in the game; figures 13 … 20 keep all zero.
constexpr FigurSetup kGameFiguren[12] = {
    {0, 0, true, true, true},      // player one, black mouse ("S")
    {6, 0, true, true, true},      // player two, grey mouse ("T")
    {12, 0, true, false, false},   // cat ("U")
    {12, 0, true, false, false},   // cat ("V")
    {0, 16, true, false, false},   // blue lever ("W")
    {15, 0, true, false, false},   // blue door, closed ("X")
    {15, -1, false, false, false}, // blue door, open ("Y")
    {19, 0, false, false, false},  // yellow lever ("Z")
    {18, 0, false, false, false},  // yellow door, closed ("A")
    {18, -1, false, false, false}, // yellow door, open ("B")
    {20, 0, false, false, true},   // snake ("C")
    {21, 0, false, false, true},   // ghost ("D")
};

struct RecordSetup {
    char letter;
    int intelligenz;
    int geschwindigkeit;
};

constexpr RecordSetup kGameRecords[12] = {
    {'S', 0, 0}, {'T', 0, 0}, {'U', 2, 5}, {'V', 2, 5}, {'W', 0, 0}, {'X', 0, 0},
    {'Y', 0, 0}, {'Z', 0, 0}, {'A', 0, 0}, {'B', 0, 0}, {'C', 2, 7}, {'D', 2, 9},
};

} // namespace

void setUpAnimator(Tanim &anim, SetupFor program)
{
    anim.Punktanimation = 13;
    anim.PunkteBuchstaben = TPunkte::UnterStrich;
    anim.start = false;
    for (int n = 1; n <= Tanim::kFiguren; ++n) {
        TFigur &f = *anim.figur(n);
        const FigurSetup s = n <= 12 ? kGameFiguren[n - 1] : FigurSetup{0, 0, false, false, false};
        f.bild = s.bild;
        f.animation = s.animation;
        f.anzeigen = s.anzeigen;
        f.Punkteschnappen = s.punkteschnappen;
        f.FigurKollisionen = s.figurKollisionen;
    }
    anim.figur(1)->setX(20);
    anim.figur(1)->setY(20);
    anim.figur(2)->setX(400);
    anim.figur(2)->setY(20);
    if (program == SetupFor::Editor) {
        anim.figur(3)->bild = 11;               // the cat marked "1"
        anim.figur(11)->FigurKollisionen = false;
        anim.figur(12)->FigurKollisionen = false;
        anim.figur(12)->anzeigen = true;
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(32);
    font.setBold(true);
    font.setItalic(true);
    anim.setFont(font);
    QPalette palette = anim.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    anim.setPalette(palette);
}

void setUpEngine(TMove &move, SetupFor program)
{
    for (int digit = 0; digit <= 9; ++digit)
        move.Kollisionen().setZahl(digit, digit >= 1 && digit <= 6);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        move.Kollisionen().setBuch(letter, false);
    for (int n = 1; n <= TMove::kFiguren; ++n) {
        TMoveFigur &r = *move.FigurMove(n);
        const RecordSetup s = n <= 12 ? kGameRecords[n - 1] : RecordSetup{0, 0, 0};
        r.AutosetztenBuchstabe = Move::fromLetter(s.letter);
        r.Intelligenz = s.intelligenz;
        r.Geschwindigkeit = s.geschwindigkeit;
        r.xBewegung = 0;
        r.yBewegung = 0;
    }
    if (program == SetupFor::Editor) {
        for (int n : {11, 12}) {
            move.FigurMove(n)->Intelligenz = 0;
            move.FigurMove(n)->Geschwindigkeit = 0;
        }
    }
}
