// Where windows cannot be placed or kept in front of another (Wayland), the
// classic look is drawn inside the one game window: it fills the screen with
// the stage centred on the backdrop's grey, F11 takes it to the dark
// fullscreen and back, and no backdrop window comes up.
#include "gametest.h"

#include "Unit3.h"
#include "gamepalette.h"
#include "windowsystem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

class OneWindowTest : public GameTest
{
protected:
    OneWindowTest()
    {
        toolkit::pretendWindowsCanBePlaced(false);
        makeForm({});
        form->setCompanionWindows(nullptr, &backdrop);
    }
    ~OneWindowTest() override { toolkit::pretendWindowsCanBePlaced(std::nullopt); }

    void pressF11()
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &event);
    }

    QColor margin() const { return form->palette().color(QPalette::Window); }
    bool classicInOneWindow() const
    {
        return form->isFullScreen() && margin() == gamePalette().color(QPalette::Button) && !backdrop.isVisible()
            && !form->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && form->stage()->size() == QSize(797, 574);
    }

    TForm3 backdrop;
};

TEST_F(OneWindowTest, TheClassicLookFillsTheScreenOnTheBackdropsGrey)
{
    form->showWindow();
    EXPECT_TRUE(classicInOneWindow());
    EXPECT_EQ(form->stage()->geometry().center(), form->rect().center());
}

TEST_F(OneWindowTest, F11GoesToTheDarkFullscreenAndBackNeverToABackdrop)
{
    form->showWindow();
    pressF11();
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_EQ(margin(), kDarkMargin);
    EXPECT_FALSE(backdrop.isVisible());
    pressF11();
    EXPECT_TRUE(classicInOneWindow());
    EXPECT_FALSE(form->settings().fullScreen);
}

TEST_F(OneWindowTest, ANormalWindowAndThePlayTestStayNormalWindows)
{
    GameSettings s = form->settings();
    s.normalWindow = true;
    form->applySettings(s);
    form->showWindow();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::FramelessWindowHint));

    makeForm({QStringLiteral("/TestLevelLoadFunktionMitErweitertenFunktionen"), fixture(QStringLiteral("walk_right.lei"))});
    form->showWindow();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(BackdropTitle, NamesTheProgram)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Valdorien"));
    const TForm3 backdrop;
    EXPECT_EQ(backdrop.windowTitle(), QStringLiteral("Valdorien – Hintergrund"));
    QGuiApplication::setApplicationDisplayName(QString());
}

} // namespace
