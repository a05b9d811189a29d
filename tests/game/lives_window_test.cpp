// Lives and the kind of play, seen in the window: the menu's line, the
// small mice beside the score, and the end of a run whose last life is lost.
#include "gametest.h"

#include "livesstrip.h"
#include "menupage.h"
#include "playkind.h"

#include <QLabel>
#include <QTimer>

namespace {

using LivesWindow = GameTest;

TEST_F(LivesWindow, TheMenuNamesTheKindOfPlay)
{
    EXPECT_EQ(form->Panel1->playKindLine->text(), QStringLiteral("Spielart: Klassisch"));
    GameSettings s = form->settings();
    s.play = playkind::modern();
    form->applySettings(s);
    EXPECT_EQ(form->Panel1->playKindLine->text(), QStringLiteral("Spielart: Modern (normal, 3 Leben)"));
}

// A mouse at the left, a cat coming: small mice beside the score, one less
// each catch, then "Spiel vorbei!" with the score, and the menu.
TEST_F(LivesWindow, TheLivesShowBesideTheScoreUntilTheLastIsLost)
{
    GameSettings s = form->settings();
    s.play.lives = 3;
    form->applySettings(s);
    playRows({"1111111111", "1S0000U001", "1111111111", "1_00000001", "1111111111"});
    form->Panel1->hide();
    ASSERT_TRUE(tickUntil([&] { return form->livesStrip(1)->count() == 2; }, 100));
    EXPECT_FALSE(form->livesStrip(1)->isHidden());
    EXPECT_TRUE(form->livesStrip(2)->isHidden()) << "one player";
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_TRUE(tickUntil([&] { return !form->Timer1->isActive(); }, 200));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Spiel vorbei!\nPunkte: -300")});
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_TRUE(form->livesStrip(1)->isHidden());
}

} // namespace
