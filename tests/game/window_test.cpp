// The game's window as the settings have it: the classic borderless window
// on its backdrop, a normal framed one, fullscreen by F11 or Alt+Return with
// the stage centred, and no timer of the hidden menu running during play.
#include "gametest.h"

#include "Unit3.h"
#include "anim.h"
#include "imagecontrol.h"
#include "screenscale.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QTimer>

namespace {

class WindowTest : public GameTest
{
protected:
    WindowTest()
    {
        form->setCompanionWindows(nullptr, &backdrop);
        backdrop.show();
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(form.get(), &event);
    }

    QString saved(const QString &key) const
    {
        QSettings store(files.settingsPath(), QSettings::IniFormat);
        return store.value(QStringLiteral("Spiel/") + key).toString();
    }

    void useSettings(bool fullScreen, bool normalWindow)
    {
        GameSettings s = form->settings();
        s.fullScreen = fullScreen;
        s.normalWindow = normalWindow;
        form->applySettings(s);
    }

    bool stageCentred() const
    {
        const QRect stage = form->stage()->geometry();
        return stage.size() == QSize(797, 574) && stage.center() - form->rect().center() == QPoint(0, 0);
    }

    TForm3 backdrop;
};

TEST_F(WindowTest, TheClassicWindowIsBorderlessOnTopOfItsBackdrop)
{
    form->showWindow();
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form->minimumSize(), QSize(797, 574));
    EXPECT_EQ(form->maximumSize(), QSize(797, 574));
    EXPECT_TRUE(backdrop.isVisible());
    EXPECT_FALSE(form->isFullScreen());
}

struct KeyCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

class FullScreenKey : public WindowTest, public ::testing::WithParamInterface<KeyCase>
{
};

// In and out again, on the title as in a level, kept in "Vollbild".
TEST_P(FullScreenKey, SwitchesAndIsKept)
{
    form->showWindow();
    playRows({"111111", "1S0_01", "111111"});
    press(GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_TRUE(form->settings().fullScreen);
    EXPECT_EQ(saved(QStringLiteral("Vollbild")), QStringLiteral("true"));
    EXPECT_FALSE(backdrop.isVisible()) << "no backdrop fights the fullscreen window";
    EXPECT_FALSE(form->isPaused()) << "the key steers nothing and pauses nothing";

    press(GetParam().key, GetParam().modifiers, true);
    EXPECT_TRUE(form->isFullScreen()) << "a held key switches once";

    press(GetParam().key, GetParam().modifiers);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_EQ(saved(QStringLiteral("Vollbild")), QStringLiteral("false"));
    EXPECT_TRUE(backdrop.isVisible());
    EXPECT_EQ(form->size(), QSize(797, 574));
}

INSTANTIATE_TEST_SUITE_P(Window, FullScreenKey,
                         ::testing::Values(KeyCase{"F11", Qt::Key_F11, Qt::NoModifier},
                                           KeyCase{"AltReturn", Qt::Key_Return, Qt::AltModifier},
                                           KeyCase{"AltEnter", Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, ReturnAloneLeavesTheTitleAndKeepsTheWindow)
{
    form->showWindow();
    press(Qt::Key_Return);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_FALSE(form->Panel1->isHidden());
}

TEST_F(WindowTest, TheNormalWindowHasAFrameGrowsAndCentresItsStage)
{
    form->showWindow();
    useSettings(false, true);
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(backdrop.isVisible());

    form->resize(1000, 700);
    EXPECT_EQ(form->size(), QSize(1000, 700));
    EXPECT_TRUE(stageCentred());
    form->resize(500, 300);
    EXPECT_EQ(form->size(), QSize(797, 574)) << "never smaller than the stage";

    useSettings(false, false);
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(backdrop.isVisible());
    EXPECT_EQ(form->size(), QSize(797, 574));
    EXPECT_EQ(form->stage()->pos(), QPoint(0, 0));
}

struct ResizeCase {
    const char *name;
    QSize screenPixels;
    qreal factor;
};

class ResizedNormalWindow : public WindowTest, public ::testing::WithParamInterface<ResizeCase>
{
protected:
    ~ResizedNormalWindow() override
    {
        // The factor belongs to the whole program: later tests start at the same.
        toolkit::rescaleProgram(form.get(), m_startFactor);
    }

    const qreal m_startFactor = form->devicePixelRatioF();
};

// The content takes the largest quarter step at which the stage fits the
// window's screen pixels; the window keeps those, and the classic window
// goes back to the start factor.
TEST_P(ResizedNormalWindow, ScalesItsContent)
{
    form->showWindow();
    useSettings(false, true);
    const ResizeCase &c = GetParam();
    form->resize(c.screenPixels);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), c.factor);
    EXPECT_EQ(form->size(), (QSizeF(c.screenPixels) / c.factor).toSize()) << "the window keeps its screen pixels";
    EXPECT_TRUE(stageCentred());
    // Down to the stage at factor 1, give or take the rounding to whole pixels.
    const QSizeF smallest = QSizeF(form->minimumSize()) * c.factor;
    EXPECT_TRUE(smallest.width() >= 797 && smallest.width() < 797 + c.factor && smallest.height() >= 574
                && smallest.height() < 574 + c.factor)
        << "it can always shrink back to factor 1";

    useSettings(false, false);
    EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), m_startFactor);
    EXPECT_EQ(form->size(), QSize(797, 574));
}

INSTANTIATE_TEST_SUITE_P(Window, ResizedNormalWindow,
                         ::testing::Values(ResizeCase{"Wider", QSize(1000, 700), 1},
                                           ResizeCase{"JustTheNextStep", QSize(997, 718), 1.25},
                                           ResizeCase{"Double", QSize(1600, 1200), 2},
                                           ResizeCase{"HeightDecides", QSize(2400, 1160), 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WindowTest, ASettingsFileWithFullScreenStartsInFullScreen)
{
    useSettings(true, false);
    form->showWindow();
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_FALSE(backdrop.isVisible());
    EXPECT_TRUE(stageCentred());
}

TEST_F(WindowTest, TheMenusBlinkingRestsDuringPlay)
{
    form->showWindow();
    form->Timer4->start();
    form->Image6Click();
    form->Button1Click();
    ASSERT_TRUE(form->Timer1->isActive());
    EXPECT_FALSE(form->Timer4->isActive());
    form->Panel1->show();
    EXPECT_TRUE(form->Timer4->isActive());
}

// Every way back to the menu shows it; no level is seen behind it, so the
// maze and the frame go with that.
TEST_F(WindowTest, TheMenuLetsGoOfTheLevelsPictures)
{
    form->showWindow();
    form->Image6Click();
    form->Button1Click();
    form->anim1->go();
    ASSERT_FALSE(form->anim1->frame().isNull());
    form->Panel1->show();
    EXPECT_TRUE(form->anim1->frame().isNull());
    EXPECT_TRUE(form->Image1->picture().isNull());
}

} // namespace
