// The pause: "P" holds a running level and lets it go on; losing the focus
// holds it too. The other timers and the abort question are not disturbed.
#include "gametest.h"

#include "Move.h"
#include "anim.h"
#include "pauseoverlay.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Player 1 in a corridor with two points, a cat at its far end.
const std::vector<QByteArray> kCorridor = {
    "1111111111111",
    "1S0_0_00000U1",
    "1111111111111",
};

// startWalking is public because the arrange functions of StillCase, which are not members, call
// it on the fixture they are given.
class PauseTest : public GameTest
{
public:
    // A level under way: player 1 walks right and has taken the first point.
    void startWalking()
    {
        playRows(kCorridor);
        form->Levelnummer = 3;
        pressKey(Qt::Key_Right);
        // The second point keeps the level from being won here, so the tick is still running when
        // the helper returns.
        ASSERT_TRUE(tickUntil([&] { return form->Punkte1 == 10; }));
    }

protected:
    // With autoRepeat set, the event looks like one the system sends while a key is held down.
    void pressKey(int key, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(form.get(), &press);
    }

    // Everything a pause must leave as it was, in one line for a readable failure.
    std::string snapshot()
    {
        // Holds position, picture state and motion of the figures, the scores and labels, and then
        // one number for each point, so two moments can be compared as plain strings.
        QString s;
        for (int n : {1, 2, 3, 4, 11, 12})
            s += QStringLiteral("f%1 %2,%3 a%4 t%5 %6 m%7,%8 | ")
                     .arg(n)
                     .arg(f(n).x())
                     .arg(f(n).y())
                     .arg(f(n).animation)
                     .arg(f(n).temp1)
                     .arg(f(n).anzeigen ? "an" : "aus")
                     .arg(r(n).xBewegung)
                     .arg(r(n).yBewegung);
        // Both label texts go into one arg call, which fills the two places in a single pass; a
        // percent sign in the first text is not taken for a place.
        s += QStringLiteral("Punkte %1/%2 '%3' '%4' Level %5 '%6' | ")
                 .arg(form->Punkte1)
                 .arg(form->Punkte2)
                 .arg(form->Label2->text(), form->Label3->text())
                 .arg(form->Levelnummer)
                 .arg(form->Label8->text());
        // The points are counted from 1 up to and including Punktanzahl.
        for (int i = 1; i <= form->anim1->Punktanzahl; ++i)
            s += QString::number(form->anim1->GetPunkt(i).Gef);
        return s.toStdString();
    }

    // The overlay is looked up anew on each call and is null if the playfield has none, so the
    // drawing test checks the pointer before using it.
    PauseOverlay *overlay() const { return form->anim1->findChild<PauseOverlay *>(); }
};

TEST_F(PauseTest, PAndPAgainKeepTheGameAsItStoodAndItGoesOnFromThere)
{
    startWalking();
    // Both timers are started by hand so that the checks below can tell a pause of the tick from a
    // stop of all timers.
    form->Timer2->start();
    form->Timer4->start();
    // Its first tick looks at the command line, the next shows the level.
    form->Timer2Timer();
    form->Timer2Timer();
    const std::string before = snapshot();
    const int x = f(1).x();

    pressKey(Qt::Key_P);
    ASSERT_TRUE(form->isPaused());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_TRUE(form->Timer4->isActive());
    // Steering keys wait with everything else.
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Delete);
    form->Timer2Timer();
    EXPECT_EQ(snapshot(), before);

    pressKey(Qt::Key_P);
    EXPECT_FALSE(form->isPaused());
    EXPECT_TRUE(form->Timer1->isActive());
    // Compared before the next tick: going on must not itself move anything or catch up on the
    // keys pressed meanwhile.
    EXPECT_EQ(snapshot(), before);
    tick();
    EXPECT_EQ(f(1).x(), x + 10) << "the walk goes on to the right";
}

TEST_F(PauseTest, PIsNoPlayerKey)
{
    startWalking();
    pressKey(Qt::Key_P);
    // The second P lets the game go on, so the walk must still be 10 to the right with temp1 at 3,
    // as the Right key left it.
    pressKey(Qt::Key_P);
    EXPECT_EQ(r(1).xBewegung, 10);
    EXPECT_EQ(f(1).temp1, 3);
}

TEST_F(PauseTest, PauseIsWrittenOverTheMiddleOfThePlayfieldInItsFont)
{
    startWalking();
    // The window has to be shown for isVisible to be true of the overlay.
    form->show();
    // RGB32 has no varying alpha, so the comparison below reacts to colour alone.
    const QImage withoutText = form->anim1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    pressKey(Qt::Key_P);
    ASSERT_TRUE(overlay() && overlay()->isVisible());
    const QImage withText = form->anim1->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The frame is unchanged but for the text, drawn in the playfield's red.
    QRect text;
    // The rectangle starts empty and grows by each differing pixel to the bounds of the text. Only
    // pure red is counted, so the blended edges of letters add to the bounds but not to the
    // number.
    int redPixels = 0;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x)
            if (withText.pixel(x, y) != withoutText.pixel(x, y)) {
                text |= QRect(x, y, 1, 1);
                redPixels += withText.pixelColor(x, y) == QColor(Qt::red);
            }
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GT(redPixels, 20);
    const QPoint middle = form->anim1->rect().center();
    EXPECT_LE(std::abs(text.center().x() - middle.x()), 2);
    EXPECT_LE(std::abs(text.center().y() - middle.y()), 4);
    // boundingRect measures the painted extent, not the advance to a next letter, and so fits the
    // pixels found above.
    const int textWidth = QFontMetrics(form->anim1->font()).boundingRect(PauseOverlay::text()).width();
    EXPECT_NEAR(text.width(), textWidth, 4);

    pressKey(Qt::Key_P);
    EXPECT_FALSE(overlay()->isVisible());
}

// --- "P" where nothing runs -------------------------------------------------

struct StillCase {
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the fixture
    // and the window as arguments.
    void (*arrange)(PauseTest &, TForm1 &);
};

const StillCase kStillCases[] = {
    // The menu: no level runs.
    {"Menu", [](PauseTest &, TForm1 &form) { form.Image6Click(); }},
    // A message of the game flow has stopped the tick.
    {"TickStoppedByTheGame", [](PauseTest &test, TForm1 &form) {
         test.startWalking();
         // The tick is stopped behind the pause's back: isPaused stays false, and P must not take
         // this for a pause it could end.
         form.Timer1->stop();
     }},
};

class PWhereNothingRuns : public PauseTest, public ::testing::WithParamInterface<StillCase>
{
};

TEST_P(PWhereNothingRuns, NeitherPausesNorStartsTheTick)
{
    GetParam().arrange(*this, *form);
    pressKey(Qt::Key_P);
    EXPECT_FALSE(form->isPaused());
    EXPECT_FALSE(form->Timer1->isActive());
}

INSTANTIATE_TEST_SUITE_P(Pause, PWhereNothingRuns, ::testing::ValuesIn(kStillCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PauseTest, AHeldPDoesNotToggleOnEveryRepeat)
{
    startWalking();
    pressKey(Qt::Key_P);
    pressKey(Qt::Key_P, true);
    pressKey(Qt::Key_P, true);
    EXPECT_TRUE(form->isPaused());
}

// --- Losing the focus --------------------------------------------------------

TEST_F(PauseTest, LosingTheFocusPausesAndGettingItBackDoesNotGoOn)
{
    startWalking();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // A second top-level window takes the focus from the game, which needs real activation and
    // therefore the waits.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(form->isPaused());
    EXPECT_FALSE(form->Timer1->isActive());

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->isPaused()) << "the game waits for P";
    pressKey(Qt::Key_P);
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(PauseTest, TheProgramLosingTheFocusPauses)
{
    startWalking();
    // The signal is raised by hand, so the test needs no other program to take the focus.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(form->isPaused());
}

TEST_F(PauseTest, LosingTheFocusOnTheMenuChangesNothing)
{
    form->Image6Click();
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    pressKey(Qt::Key_P);
    EXPECT_FALSE(form->isPaused());
    // The new game must tick at once: neither the lost focus nor the P on the menu may leave a
    // pause behind for it.
    form->Button1Click();
    EXPECT_TRUE(form->Timer1->isActive());
}

// --- The abort question -------------------------------------------------------

TEST_F(PauseTest, APausedGameAbortDeclinedStaysPaused)
{
    startWalking();
    pressKey(Qt::Key_P);
    // The answer is No. The paused level stays held, and one P is enough to let it go on.
    dialogs.confirmAnswers = {false};
    form->Button9Click();
    EXPECT_TRUE(form->isPaused());
    EXPECT_FALSE(form->Timer1->isActive());
    pressKey(Qt::Key_P);
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(PauseTest, APausedGameAbortedAndStartedAgainIsNotPaused)
{
    startWalking();
    pressKey(Qt::Key_P);
    dialogs.confirmAnswers = {true};
    form->Button9Click();
    EXPECT_FALSE(form->isPaused());
    // isVisibleTo asks whether the overlay would show if the playfield did; isVisible would be
    // false in this unshown window in any case.
    EXPECT_FALSE(overlay()->isVisibleTo(form->anim1));
    EXPECT_FALSE(form->Panel1->isHidden());

    form->Button1Click();
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_FALSE(form->isPaused());
    pressKey(Qt::Key_P);
    EXPECT_TRUE(form->isPaused()) << "P pauses the new game at once";
}

// The table fills the fields by position, so their order here must match its rows.
struct QuestionCase {
    const char *name;
    bool pausedBefore; // before "Spiel abbrechen"
    bool confirmAbort;
    bool tickingAfter;
    bool pausedAfter;
};

// The four rows are all pairs of the two conditions. The tick runs afterwards only if the level
// was running and the abort declined; the pause lasts only if it was paused and declined.
const QuestionCase kQuestionCases[] = {
    {"RunningDeclined", false, false, true, false},
    {"RunningAccepted", false, true, false, false},
    {"PausedDeclined", true, false, false, true},
    {"PausedAccepted", true, true, false, false},
};

class PauseDuringTheQuestion : public PauseTest, public ::testing::WithParamInterface<QuestionCase>
{
};

// While the question is up, neither "P" nor a lost focus starts or holds the
// tick: the answer alone decides.
TEST_P(PauseDuringTheQuestion, TheAnswerAloneDecides)
{
    const QuestionCase c = GetParam();
    startWalking();
    if (c.pausedBefore)
        pressKey(Qt::Key_P);
    // Starts as true, so the check fails if the question never comes up and the hook does not run.
    bool tickingDuringQuestion = true;
    dialogs.onQuestion = [&](const QString &) {
        pressKey(Qt::Key_P);
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        // Read after both the P and the lost focus, while Button9Click is still waiting for its
        // answer.
        tickingDuringQuestion = form->Timer1->isActive();
    };
    dialogs.confirmAnswers = {c.confirmAbort};
    form->Button9Click();
    EXPECT_FALSE(tickingDuringQuestion);
    EXPECT_EQ(form->Timer1->isActive(), c.tickingAfter);
    EXPECT_EQ(form->isPaused(), c.pausedAfter);
}

INSTANTIATE_TEST_SUITE_P(Pause, PauseDuringTheQuestion, ::testing::ValuesIn(kQuestionCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
