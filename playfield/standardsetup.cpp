/*
 * Fills the animator and the engine with their starting values, taken from the cast table. Each
 * figure number is looked up there, and the program decides between the game's and the editor's
 * layout. A number without an entry gets default values. The animator and the engine are set up by
 * separate functions, while resetFigures touches both.
 */
#include "standardsetup.h"

#include "Move.h"
#include "anim.h"
#include "cast.h"
#include "levelgeometry.h"

#include <QFont>

namespace {

const cast::Layout &layoutOf(const cast::Figure &f, SetupFor program)
{
    return program == SetupFor::Game ? f.game : f.editor;
}

// Every figure new, then as the program's layout has it; figures 13 … 20
// keep all zero.
void setUpFigures(Tanim &anim, SetupFor program)
{
    for (int n = 1; n <= Tanim::kFiguren; ++n) {
        TFigur &f = *anim.figur(n);
        // Replacing the whole figure also clears what the lines below do not set, so the positions
        // have to be given after this loop.
        f = TFigur();
        const cast::Figure *member = cast::figure(n);
        const cast::Layout s = member ? layoutOf(*member, program) : cast::Layout{};
        f.bild = s.bild;
        f.animation = s.animation;
        f.anzeigen = s.shown;
        f.Punkteschnappen = s.collectsPoints;
        f.FigurKollisionen = s.reportsMeetings;
    }
    anim.figur(1)->setX(20);
    anim.figur(1)->setY(20);
    anim.figur(2)->setX(400);
    anim.figur(2)->setY(20);
}

} // namespace

void setUpAnimator(Tanim &anim, SetupFor program)
{
    anim.Punktanimation = 13;
    anim.PunkteBuchstaben = TPunkte::UnterStrich;
    anim.start = false;
    setUpFigures(anim, program);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(32);
    font.setBold(true);
    font.setItalic(true);
    anim.setFont(font);
    // Changes a copy of the palette, so the other colours stay as they are.
    QPalette palette = anim.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    anim.setPalette(palette);
}

void resetFigures(Tanim &anim, TMove &move, SetupFor program)
{
    // Restores the figures and stops their movement, but leaves steering mode, speed and the wall
    // table alone.
    setUpFigures(anim, program);
    for (int n = 1; n <= TMove::kFiguren; ++n) {
        move.FigurMove(n)->xBewegung = 0;
        move.FigurMove(n)->yBewegung = 0;
    }
}

void setUpEngine(TMove &move, SetupFor program)
{
    // Digits block as level::isWall says; the letters A to Z are set not to block.
    for (char digit = '0'; digit <= '9'; ++digit)
        move.Kollisionen().setZahl(digit - '0', level::isWall(digit));
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        move.Kollisionen().setBuch(letter, false);
    for (int n = 1; n <= TMove::kFiguren; ++n) {
        TMoveFigur &r = *move.FigurMove(n);
        const cast::Figure *member = cast::figure(n);
        const cast::Steering s = member ? layoutOf(*member, program).steering : cast::Steering{};
        // A figure without a cast entry gets the value for letter 0.
        r.AutosetztenBuchstabe = Move::fromLetter(member ? member->letter : 0);
        r.Intelligenz = s.mode;
        r.Geschwindigkeit = s.speed;
        r.xBewegung = 0;
        r.yBewegung = 0;
    }
}
