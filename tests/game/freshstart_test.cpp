// Every game, own level and demo starts as the first one after the program's
// start: nothing of the game before it, the abort or the demo carries over.
#include "gametest.h"

#include "Move.h"
#include "anim.h"

#include <QTemporaryDir>

namespace {

// Declared ahead because the two types need each other: the case holds functions that take the
// fixture, and the fixture's base class takes the case as its parameter type.
class FreshStart;

struct FreshCase {
    const char *name;
    void (*before)(FreshStart &test); // what happened before the start
    // Runs twice in a test, first in a new window and then in one that has been through the before
    // step.
    void (*start)(FreshStart &test);
};

// GoogleTest finds this overload by the argument's namespace and prints a case by its name.
// Otherwise it would fall back to the bytes of the struct, which are mostly addresses.
void PrintTo(const FreshCase &c, std::ostream *os)
{
    *os << c.name;
}

class FreshStart : public GameTest, public ::testing::WithParamInterface<FreshCase>
{
public:
    // Everything about the twenty figures and their records, a line each.
    QStringList figures() const
    {
        QStringList lines;
        for (int n = 1; n <= Tanim::kFigureCount; ++n) {
            const TFigur &g = *form->figure(n);
            const TMoveFigur &m = *form->FigurMove(n);
            // Each arg() fills the lowest number still open, so the calls below must keep the
            // order of the placeholders; a new value needs both a number and a call at the same
            // place.
            lines << QStringLiteral("%1: at %2,%3 was %4,%5 start %6,%7 faces %8 used %9 picture %10+%11 "
                                    "shown %12 %13 %14 moves %15,%16 %17,%18")
                         .arg(n)
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.xAlt())
                         .arg(g.yAlt())
                         .arg(g.xStart)
                         .arg(g.yStart)
                         .arg(g.temp1)
                         .arg(g.temp2)
                         .arg(g.bild)
                         .arg(g.animation)
                         .arg(g.anzeigen)
                         .arg(g.FigurKollisionen)
                         .arg(g.Punkteschnappen)
                         .arg(g.xBewegung)
                         .arg(g.yBewegung)
                         .arg(m.xBewegung)
                         .arg(m.yBewegung);
        }
        return lines;
    }

    // The start, then a few ticks with no key pressed.
    QStringList startAndPlay()
    {
        GetParam().start(*this);
        // The ticks bring out movement left over from before: a mouse still set to run right would
        // stand elsewhere by now.
        tick(3);
        return figures();
    }

    // The before and start functions are free functions and work on the window, the dialogs and
    // the ticks through these.
    TForm1 &window() { return *form; }
    static QString level(const QString &name) { return fixture(name); }
    ScriptedDialogs &scripted() { return dialogs; }
    void ticks(int n) { tick(n); }
};

void sequence(FreshStart &test)
{
    test.window().Button1Click();
}

void ownLevel(FreshStart &test)
{
    // The answer has to be in place before the click, which asks for the file at once.
    test.scripted().openAnswers = {FreshStart::level(QStringLiteral("own_one.lei"))};
    test.window().Button4Click();
}

// The right key is pressed and not released, so the abort comes while the mouse still has its
// movement.
void abortRunningRight(FreshStart &test)
{
    TForm1 &form = test.window();
    form.Button1Click();
    form.FormKeyDown(Qt::Key_Right);
    test.ticks(4);
    test.scripted().confirmAnswers = {true};
    form.Button9Click();
}

void winOwnLevel(FreshStart &test)
{
    ownLevel(test);
    test.window().FormKeyDown(Qt::Key_Right);
    // Ticks until the first message appears, ten at most, so the exact length of the run does not
    // matter.
    for (int i = 0; i < 10 && test.scripted().messages.isEmpty(); ++i)
        test.ticks(1);
    ASSERT_EQ(test.scripted().messages, QStringList{QStringLiteral("Gewonnen!")});
}

void demo(FreshStart &test)
{
    TForm1 &form = test.window();
    form.show();
    form.startDemo();
    ASSERT_TRUE(form.isDemoRunning());
    test.ticks(30);
    form.stopDemo();
    // Leads from the title to the menu, where both starts have their buttons.
    form.Image6Click();
}

const FreshCase kFresh[] = {
    {"GameAfterAnAbortWhileRunning", abortRunningRight, sequence},
    {"OwnLevelAfterAnAbortWhileRunning", abortRunningRight, ownLevel},
    {"GameAfterAWonOwnLevel", winOwnLevel, sequence},
    {"GameAfterTheDemo", demo, sequence},
    {"OwnLevelAfterTheDemo", demo, ownLevel},
};

TEST_P(FreshStart, TheFiguresAreThoseOfANewWindow)
{
    // A new window first: only one engine lives at a time.
    if (GetParam().before == demo)
        form->show();
    const QStringList fresh = startAndPlay();

    // Replaces the window, so the first result has to be taken before this; being plain text, it
    // outlives the old window's figures.
    makeForm({});
    GetParam().before(*this);
    const QStringList again = startAndPlay();

    EXPECT_EQ(again, fresh);
}

INSTANTIATE_TEST_SUITE_P(Game, FreshStart, ::testing::ValuesIn(kFresh),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GameTest, TheDemoLeavesTheLevelTextOfANewWindow)
{
    // Taken before the demo starts, as the text to compare with once it has stopped.
    const toolkit::Lines builtin = form->Memo1->lines();
    form->show();
    form->startDemo();
    ASSERT_TRUE(form->isDemoRunning());
    tick(5);
    form->stopDemo();
    EXPECT_EQ(form->Memo1->lines(), builtin);
}

} // namespace
