#include "keynames.h"

#include <gtest/gtest.h>

// The settings file and the recordings keep keys by these names: every key
// a player can set comes back from its name as the same key.
TEST(KeyNames, PlayerKeysComeBackFromTheirNames)
{
    const struct {
        int key;
        const char *name;
    } cases[] = {
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Delete, "Del"},
        {Qt::Key_W, "W"},
        {Qt::Key_Q, "Q"},
        {Qt::Key_Space, "Space"},
        {Qt::Key_5, "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toolkit::portableKeyName(c.key), QString::fromLatin1(c.name));
        EXPECT_EQ(toolkit::keyFromPortableName(QString::fromLatin1(c.name)), c.key);
    }
}

TEST(KeyNames, OnlyOneKeyWithoutModifiersIsAKey)
{
    for (const char *name : {"Ctrl+W", "Shift+Up", "A, B", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(toolkit::keyFromPortableName(QString::fromLatin1(name)), std::nullopt);
    }
    // A name Qt does not know is one key, the unknown one: the caller decides.
    EXPECT_EQ(toolkit::keyFromPortableName(QStringLiteral("Mausklick")), int(Qt::Key_unknown));
}
