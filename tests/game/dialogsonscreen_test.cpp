// Every dialog of the game opens over its window and inside the screen, its
// OK and Abbrechen in reach, however low the screen. The offscreen screens are
// those of 1920 x 1080 and 1280 x 1024 at the factor the game takes there; on
// the first, the settings dialog with all its groups is taller than the screen.
#include "gametest.h"

#include "collectionchooser.h"
#include "dialogfit.h"
#include "imagesets.h"
#include "settingsdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

class DialogsOnScreenTest : public GameTest, public ::testing::WithParamInterface<int>
{
protected:
    DialogsOnScreenTest()
    {
        toolkit::keepDialogsOnScreen(*qApp);
        QScreen *screen = QGuiApplication::screens().value(GetParam());
        form->move(screen->geometry().topLeft() + QPoint(40, 20));
        form->show();
    }

    // Shows `dialog` as the program would, and says what of it lies off the
    // screen's free area or away from the game's window.
    static QStringList offScreen(QDialog &dialog, const QWidget &window)
    {
        dialog.show();
        QStringList found;
        const QRect available = window.screen()->availableGeometry();
        if (!available.contains(dialog.frameGeometry()))
            found << QStringLiteral("the dialog at %1,%2 %3x%4 on %5x%6")
                         .arg(dialog.x())
                         .arg(dialog.y())
                         .arg(dialog.width())
                         .arg(dialog.height())
                         .arg(available.width())
                         .arg(available.height());
        for (const QPushButton *button :
             dialog.findChildren<QDialogButtonBox *>().value(0)->findChildren<QPushButton *>())
            if (!available.contains(QRect(button->mapToGlobal(QPoint()), button->size())))
                found << button->text();
        if (!window.frameGeometry().contains(dialog.frameGeometry().center()))
            found << QStringLiteral("not over its window");
        // It scrolls only where the screen is too low for all of it: then it
        // takes nearly all of the screen's height.
        constexpr int kFrameRoom = 60;
        if (dialog.height() < std::min(dialog.sizeHint().height(), available.height() - kFrameRoom))
            found << QStringLiteral("only %1 of %2 pixels high").arg(dialog.height()).arg(dialog.sizeHint().height());
        dialog.hide();
        return found;
    }
};

TEST_P(DialogsOnScreenTest, SettingsFitTheScreenAndScroll)
{
    SettingsDialog dialog(form->settings(), form.get());
    const QStringList problems = offScreen(dialog, *form);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QStringLiteral("; ")));
}

TEST_P(DialogsOnScreenTest, TheCollectionChooserFitsTheScreen)
{
    CollectionChooser chooser({}, imagesets::tileSet(), [](const LevelCollection &) { return std::nullopt; },
                              form.get());
    const QStringList problems = offScreen(chooser, *form);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QStringLiteral("; ")));
}

TEST_P(DialogsOnScreenTest, ShownAgainADialogStaysWhereItWasMovedWhileThatIsOnTheScreen)
{
    CollectionChooser chooser({}, imagesets::tileSet(), [](const LevelCollection &) { return std::nullopt; },
                              form.get());
    chooser.show();
    const QPoint moved = chooser.pos() + QPoint(-20, 10);
    chooser.move(moved);
    chooser.hide();
    chooser.show();
    EXPECT_EQ(chooser.pos(), moved);
    chooser.hide();

    const QRect available = form->screen()->availableGeometry();
    chooser.move(available.bottomRight() + QPoint(100, 100));
    chooser.show();
    EXPECT_TRUE(available.contains(chooser.frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogsOnScreenTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 0 ? std::string("On1920x1080") : std::string("On1280x1024");
                         });

} // namespace
