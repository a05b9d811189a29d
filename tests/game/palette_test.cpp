// Under a dark desktop palette the game keeps its own colours (the scores and
// "Level:" in blue on the light stage, the menu, the help page), while its
// dialogs follow the desktop.
#include "gametest.h"

#include "coverpage.h"
#include "settingsdialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor kDarkWindow(20, 20, 24);

QPalette darkPalette()
{
    QPalette dark;
    for (auto [role, colour] : {std::pair(QPalette::Window, kDarkWindow), std::pair(QPalette::Base, QColor(30, 30, 34)),
                                std::pair(QPalette::Button, QColor(40, 40, 46)),
                                std::pair(QPalette::WindowText, QColor(230, 230, 230)),
                                std::pair(QPalette::Text, QColor(230, 230, 230)),
                                std::pair(QPalette::ButtonText, QColor(230, 230, 230))})
        dark.setColor(role, colour);
    return dark;
}

// The desktop's palette is dark from before the window is made.
class DarkDesktop
{
public:
    DarkDesktop() { QApplication::setPalette(darkPalette()); }
    ~DarkDesktop() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved = QApplication::palette();
};

class PaletteTest : public GameTest
{
protected:
    PaletteTest() { makeForm({}); }

    // The stage as it is drawn, the game view in front.
    QImage gameView()
    {
        form->Panel1->hide();
        form->Panel2->hide();
        return form->stage()->grab().toImage();
    }

    DarkDesktop desktop;
};

bool isLight(const QColor &colour)
{
    return colour.lightness() > 180;
}

TEST_F(PaletteTest, ScoresAndLevelStayBlueOnTheLightStage)
{
    const QImage view = gameView();
    // Beside "Level:" and the scores: the stage's own light grey.
    for (const QPoint at : {QPoint(720, 60), QPoint(120, 14), QPoint(530, 14)})
        EXPECT_TRUE(isLight(view.pixelColor(at))) << at.x() << "," << at.y() << " " << qPrintable(view.pixelColor(at).name());
    for (QLabel *label : {form->Label2, form->Label3, form->Label7, form->Label8})
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << qPrintable(label->text());
    // "Level:" is drawn in blue.
    bool blue = false;
    const QRect level = form->Label7->geometry();
    for (int y = level.top(); y <= level.bottom(); ++y)
        for (int x = level.left(); x <= level.right(); ++x)
            blue = blue || view.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
}

TEST_F(PaletteTest, MenuAndHelpPageKeepTheirOwnColours)
{
    for (QPushButton *button : {form->Panel1->Button1, form->Panel1->settingsButton}) {
        EXPECT_TRUE(isLight(button->palette().color(QPalette::Button))) << qPrintable(button->text());
        EXPECT_FALSE(isLight(button->palette().color(QPalette::ButtonText))) << qPrintable(button->text());
    }
    form->showHelp();
    const QImage page = form->helpPage->grab().toImage();
    EXPECT_TRUE(isLight(page.pixelColor(10, 10)));
    EXPECT_FALSE(isLight(form->helpPage->body()->palette().color(QPalette::WindowText)));
}

TEST_F(PaletteTest, DialogsFollowTheDesktop)
{
    SettingsDialog dialog(form->settings(), form.get());
    EXPECT_EQ(dialog.palette().color(QPalette::Window), kDarkWindow);
}

} // namespace
