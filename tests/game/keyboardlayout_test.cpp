// Steering on keyboards whose letters are not Latin: player 2's keys are
// found by their place on the keyboard, every other key by its value.
#include "gametest.h"

#include "Move.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const std::vector<QByteArray> kTwoPlayers = {
    "1111111",
    "1S000T1",
    "1000001",
    "1111111",
};

struct LayoutCase {
    const char *name;
    int key;           // what the layout makes of the key
    quint32 scanCode;  // where the key is (X11 key code)
    const char *text;  // UTF-8
    int player;        // whose motion changes; 0: nobody's
    qint32 xBewegung;
    qint32 yBewegung;
};

const LayoutCase kLayoutCases[] = {
    {"CyrillicOnW", 0x0426, 25, "ц", 2, 0, -10},
    {"CyrillicOnA", 0x0424, 38, "ф", 2, -10, 0},
    {"GreekOnS", 0x03a3, 39, "σ", 2, 0, 10},
    {"GreekOnD", 0x0394, 40, "δ", 2, 10, 0},
    {"CyrillicOnQStops", 0x0419, 24, "й", 2, 0, 0},
    {"CyrillicElsewhereDoesNothing", 0x0416, 47, "ж", 0, 0, 0},
    // A Latin letter counts by its value, wherever its key is (French layout).
    {"LatinWElsewhere", Qt::Key_W, 52, "w", 2, 0, -10},
    {"LatinZOnTheWKeyDoesNothing", Qt::Key_Z, 25, "z", 0, 0, 0},
    {"ArrowsKeepTheirMeaning", Qt::Key_Left, 113, "", 1, -10, 0},
};

class KeyboardLayout : public GameTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(KeyboardLayout, PlayerTwoSteersByThePlaceOfTheKey)
{
    const LayoutCase &c = GetParam();
    playRows(kTwoPlayers);
    // Both mice run first, so that a stop shows too.
    form->FormKeyDown(Qt::Key_Down);
    form->FormKeyDown(Qt::Key_S);

    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.scanCode, 0, 0, QString::fromUtf8(c.text));
    QCoreApplication::sendEvent(form.get(), &press);

    for (int player : {1, 2}) {
        const bool changed = player == c.player;
        EXPECT_EQ(r(player).xBewegung, changed ? c.xBewegung : 0) << "player " << player;
        EXPECT_EQ(r(player).yBewegung, changed ? c.yBewegung : 10) << "player " << player;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
