/*
 * Puts the figures, the points' look and the engine's records into their starting state, taking
 * each figure's values from the cast for the game or the editor. setUpModel and setUpEngine cover
 * the model and the engine; resetFigures repeats the figures' part and stops the records, leaving
 * letters, steering and speeds alone.
 */
#include "standardsetup.h"

#include "Move.h"
#include "cast.h"
#include "levelgeometry.h"

namespace {

const cast::Layout &layoutOf(const cast::Figure &f, SetupFor program)
{
    return program == SetupFor::Game ? f.game : f.editor;
}

// Every figure new, then as the program's layout has it; figures 13 … 20
// keep all zero.
void setUpFigures(PlayModel &model, SetupFor program)
{
    // Figures count from 1. Each is overwritten in place, so pointers from figur() stay good, and
    // a number without a cast member gets an empty layout.
    for (int n = 1; n <= PlayModel::kFigureCount; ++n) {
        TFigur &f = *model.figur(n);
        f = TFigur();
        const cast::Figure *member = cast::figure(n);
        const cast::Layout s = member ? layoutOf(*member, program) : cast::Layout{};
        f.bild = s.bild;
        f.animation = s.animation;
        f.anzeigen = s.shown;
        f.Punkteschnappen = s.collectsPoints;
        f.FigurKollisionen = s.reportsMeetings;
    }
    // The two start positions must follow the loop, which resets every figure as a whole.
    model.figur(1)->setX(20);
    model.figur(1)->setY(20);
    model.figur(2)->setX(400);
    model.figur(2)->setY(20);
}

} // namespace

void setUpModel(PlayModel &model, SetupFor program)
{
    model.Punktanimation = 13;
    model.PunkteBuchstaben = TPunkte::UnterStrich;
    model.start = false;
    setUpFigures(model, program);
}

void resetFigures(PlayModel &model, TMove &move, SetupFor program)
{
    setUpFigures(model, program);
    for (int n = 1; n <= TMove::kFigureCount; ++n) {
        move.FigurMove(n)->xBewegung = 0;
        move.FigurMove(n)->yBewegung = 0;
    }
}

void setUpEngine(TMove &move, SetupFor program)
{
    // The table is indexed by the digit's value, so '4' sets entry 4; letters are all entered as
    // no wall.
    for (char digit = '0'; digit <= '9'; ++digit)
        move.Kollisionen().setZahl(digit - '0', level::isWall(digit));
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        move.Kollisionen().setBuch(letter, false);
    for (int n = 1; n <= TMove::kFigureCount; ++n) {
        TMoveFigur &r = *move.FigurMove(n);
        const cast::Figure *member = cast::figure(n);
        const cast::Steering s = member ? layoutOf(*member, program).steering : cast::Steering{};
        // A record without a cast member gets its start letter from 0 and default steering.
        r.AutosetztenBuchstabe = Move::fromLetter(member ? member->letter : 0);
        r.Intelligenz = s.mode;
        r.Geschwindigkeit = s.speed;
        r.xBewegung = 0;
        r.yBewegung = 0;
    }
}
