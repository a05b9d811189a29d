// The window, the title and the menu: switches, blinking, the swap button
// and the keys that reach the game before any control.
#include "gametest.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "imagecontrol.h"
#include "imagelist.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Drives the game's window through its slots and synthetic events and reads the result back from
// its widgets. The fixture hands over a finished form still on its title, so a test that needs the
// menu first calls Image6Click or clicks the title. Blinking is stepped by calling Timer4Timer
// directly, which makes it independent of real time. NsSwitch makes the form anew for each
// argument list, and KeyPreview shows and activates it first, because its tests depend on keyboard
// focus.
class MenuTest : public GameTest
{
};

TEST_F(MenuTest, WindowAndItsPictures)
{
    EXPECT_EQ(form->size(), QSize(797, 574));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->windowTitle(), "Valdorien");
    EXPECT_EQ(form->ImageList1->count(), 8);
    EXPECT_EQ(form->ImageList2->count(), 24);
    for (const toolkit::ImageControl *icon : {form->Image2, form->Image3, form->Panel1->Image4, form->Panel1->Image5})
        EXPECT_EQ(icon->picture().size(), QSize(20, 20));
    EXPECT_FALSE(form->Panel1->BitBtn1->icon().isNull());
    EXPECT_EQ(form->Image6->picture().size(), QSize(800, 500));
    // In milliseconds. The blink tests below call the timer's slot themselves, so a wrong interval
    // would show up only here.
    EXPECT_EQ(form->Timer1->interval(), 100);
    EXPECT_EQ(form->Timer2->interval(), 200);
    EXPECT_EQ(form->Timer4->interval(), 100);
}

TEST_F(MenuTest, EveryCaptionFitsItsControl)
{
    const QStringList found = menuCaptionsThatDoNotFit(*form);
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
}

TEST_F(MenuTest, TheProgramStartsOnTheTitleAndAClickOnItOpensTheMenu)
{
    // isHidden() tells whether the panel itself was hidden. isVisible() would be false for both
    // panels here, as the window is not shown yet.
    EXPECT_FALSE(form->Panel2->isHidden());
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_EQ(form->Panel2->geometry(), form->rect());
    form->show();
    QTest::mouseClick(form->Label4, Qt::LeftButton);
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_EQ(form->Panel1->geometry(), form->rect());
}

TEST_F(MenuTest, ShowingTheWindowStartsTheJingle)
{
    form->show();
    EXPECT_EQ(sound.played, QStringList{"tarnwick.wav (loop)"});
}

TEST_F(MenuTest, ClosingMinimisesAndEndsTheProgram)
{
    bool quit = false;
    QObject::connect(form.get(), &TForm1::quitRequested, [&] { quit = true; });
    form->show();
    form->Button8Click();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(form->isMinimized());
}

// One argument list with what the menu must look like for it: editorButtons covers Button4 and
// Button5, quitY is the top of Button8.
struct SwitchCase {
    const char *name;
    QStringList arguments;
    bool editorButtons;
    int quitY;
};

// The switch counts only as the first argument and in lower case. Where it counts, Button8 moves
// up by 32, from 368 to 336.
const SwitchCase kSwitches[] = {
    {"None", {}, true, 368},
    {"NsFirst", {"/ns"}, false, 336},
    {"NsSecond", {"x", "/ns"}, true, 368},
    {"NsInCapitals", {"/NS"}, true, 368},
};

class NsSwitch : public GameTest, public ::testing::WithParamInterface<SwitchCase>
{
};

TEST_P(NsSwitch, HidesTheEditorButtonsOnlyAsTheFirstArgument)
{
    makeForm(GetParam().arguments);
    EXPECT_EQ(!form->Panel1->Button4->isHidden(), GetParam().editorButtons);
    EXPECT_EQ(!form->Panel1->Button5->isHidden(), GetParam().editorButtons);
    EXPECT_EQ(form->Panel1->Button8->y(), GetParam().quitY);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Menu, NsSwitch, ::testing::ValuesIn(kSwitches),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MenuTest, TheFourButtonsBlinkOneAfterTheOtherInFiveTicks)
{
    // One digit per button in blinking order, 1 for enabled: "0111" means that only Button1 is
    // off.
    auto states = [&] {
        QString s;
        for (QPushButton *b : {form->Panel1->Button1, form->Panel1->Button5, form->Panel1->Button4, form->Panel1->Button8})
            s += b->isEnabled() ? '1' : '0';
        return s;
    };
    QStringList seen;
    for (int i = 0; i < 11; ++i) {
        form->Timer4Timer();
        seen << states();
    }
    // The first tick leaves all four lit, ticks 2 to 5 put them out one by one, tick 6 stays dark,
    // and ticks 7 to 10 light them again in the same order. All lit and all dark thus each last
    // two ticks.
    EXPECT_EQ(seen, QStringList({"1111", "0111", "0011", "0001", "0000", "0000", "1000", "1100",
                                 "1110", "1111", "1111"}));
}

TEST_F(MenuTest, ADisabledButtonIgnoresItsClick)
{
    form->Image6Click();
    // Two ticks are needed: the first changes nothing, the second disables Button1.
    form->Timer4Timer();
    form->Timer4Timer();
    ASSERT_FALSE(form->Panel1->Button1->isEnabled());
    form->Panel1->Button1->click();
    EXPECT_EQ(form->Levelnummer, 0);
    EXPECT_FALSE(form->Panel1->isHidden());
}

TEST_F(MenuTest, TheSwapButtonExchangesStartCellsAndPicturesUntilClickedAgain)
{
    // S is in column 1 and T in column 5. With cells 20 pixels wide, the figures start at x = 20
    // and x = 100.
    const std::vector<QByteArray> level = {"1111111", "1S000T1", "1111111"};
    const QPoint links = form->Panel1->Image4->pos();
    const QPoint rightPlace = form->Panel1->Image5->pos();

    form->BitBtn1Click();
    EXPECT_EQ(form->Panel1->Image4->pos(), rightPlace);
    EXPECT_EQ(form->Panel1->Image5->pos(), links);
    playRows(level);
    EXPECT_EQ(f(1).x(), 100) << "player 1 starts on T";
    EXPECT_EQ(f(2).x(), 20);

    form->BitBtn1Click();
    EXPECT_EQ(form->Panel1->Image4->pos(), links);
    // The level is set up again because the start cells are given out at that point; the click
    // alone is not what the figures' positions show.
    playRows(level);
    EXPECT_EQ(f(1).x(), 20);
    EXPECT_EQ(f(2).x(), 100);
}

// Qt reports a focus widget only in an active window, and a control on a hidden panel cannot take
// the focus. Hence the order: show, activate, then open the menu.
class KeyPreview : public GameTest
{
protected:
    KeyPreview()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        form->Image6Click();
    }
};

TEST_F(KeyPreview, ArrowKeysNeitherMoveTheFocusNorChangeTheChoice)
{
    for (QWidget *focused : {static_cast<QWidget *>(form->Panel1->RadioButton1), static_cast<QWidget *>(form->Panel1->Button1)}) {
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            // Set again for each key, so that a key that did move the focus cannot spoil the check
            // of the next one.
            focused->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), focused);
            QTest::keyClick(focused, key);
            EXPECT_EQ(QApplication::focusWidget(), focused) << key;
            EXPECT_TRUE(form->Panel1->RadioButton1->isChecked()) << key;
        }
    }
}

TEST_F(KeyPreview, OtherKeysStillReachTheFocusedControl)
{
    form->Panel1->BitBtn1->setFocus();
    // Space clicks a focused button in Qt. Here that is the swap button, so player 1 gets start
    // letter T.
    QTest::keyClick(form->Panel1->BitBtn1, Qt::Key_Space);
    EXPECT_EQ(r(1).AutosetztenBuchstabe, Move::TBuchstaben::BuchstabeT);
}

TEST_F(KeyPreview, KeysSentToAnyControlOfTheWindowSteer)
{
    playRows({"11111", "1S001", "11111"});
    // The keys go to a button and a radio button, not to the playfield: Right must still set the
    // mouse moving and Delete stop it.
    QTest::keyClick(form->Button9, Qt::Key_Right);
    EXPECT_EQ(r(1).xBewegung, 10);
    QTest::keyClick(form->Panel1->RadioButton2, Qt::Key_Delete);
    EXPECT_EQ(r(1).xBewegung, 0);
}

} // namespace
