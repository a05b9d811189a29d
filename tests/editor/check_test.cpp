/*
 * Types small levels into the editor, triggers its check action and compares the messages the
 * window then shows. The fixture's check() carries each level from the text field through the
 * check to its end; only after that does `dialogs.messages` hold the verdict. The table cases look
 * for one problem each within the message, while the tests after them compare whole messages,
 * count the lines of a box or make sure that a check leaves text and undo steps alone.
 */
#include "editorwindow.h"

#include <QAction>

namespace {

// A small level typed into the editor and what "Level prüfen" says about it.
struct CheckCase {
    const char *name;
    const char *level;
    const char *says; // part of the message
};

const CheckCase kChecks[] = {
    {"NoStart", "1111\r\n10_1\r\n1111\r\n", "Es gibt keinen Start „S“ für Spieler 1."},
    {"LetterTwice", "111111\r\n1S_0S1\r\n111111\r\n", "Der Buchstabe „S“ steht 2-mal im Level"},
    {"LineOfAnotherLength", "1111\r\n1S_1\r\n111\r\n", "Zeile 3 ist 3 Zeichen lang, die erste Zeile 4."},
    {"StrangeCharacter", "1111\r\n1S_#\r\n1111\r\n", "Zeile 2, Spalte 4: „#“ gehört nicht zu einem Level."},
    {"UnreachablePoint", "111111\r\n1S01_1\r\n111111\r\n",
     "Spieler 1 kann den Käse in Zeile 2, Spalte 5 nicht erreichen."},
    {"DoorWithoutLever", "111111\r\n1S_0A1\r\n111111\r\n", "Die Tür „A“ hat keinen Hebel „Z“."},
    {"NoPoint", "1111\r\n1S01\r\n1111\r\n", "Es gibt keinen Käse „_“"},
};

// EditorWindow already is a fixture, so only the parameter interface is added to it. Tests written
// with TEST_F on this class have no parameter and must not call GetParam().
class LevelCheck : public EditorWindow, public ::testing::WithParamInterface<CheckCase>
{
protected:
    void check(const char *level)
    {
        w.Form2->Memo1->setLines(toolkit::Lines::fromBytes(level));
        w.Aktualisieren();
        w.checkAction->trigger();
        // The check runs beside the window, so its message can be read only once this has
        // returned.
        finishCheck();
    }
};

TEST_P(LevelCheck, NamesTheProblem)
{
    check(GetParam().level);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(GetParam().says)))
        << dialogs.messages[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editor, LevelCheck, ::testing::ValuesIn(kChecks),
                         [](const auto &info) { return std::string(info.param.name); });

using LevelCheckBox = LevelCheck;

TEST_F(LevelCheckBox, AGoodLevelIsSaidToBeInOrderAndIsPlayedThrough)
{
    check("11111\r\n1S_T1\r\n11111\r\n");
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Der Level ist in Ordnung.\n\n"
                                                           "Der Level wurde in 1 Sekunde Spielzeit durchgespielt.")});
}

TEST_F(LevelCheckBox, AGapInTheBorderFollowsTheVerdictAsAHint)
{
    // The 0 in "110111" is the gap, third character of the third line. It is a hint, not a
    // problem: the level still counts as in order and is played.
    check("111111\r\n1S_0T1\r\n110111\r\n");
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Der Level ist in Ordnung.\n\nHinweise:\n\n"
                                                           "Lücke im Rand bei Spalte 3, Zeile 3: wer hier "
                                                           "hinausläuft, beendet das Spiel.\n\n"
                                                           "Der Level wurde in 1 Sekunde Spielzeit durchgespielt.")});
}

TEST_F(LevelCheckBox, EveryProblemIsListedInOneBox)
{
    check("1111\r\n10#1\r\n111\r\n");
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString box = dialogs.messages[0];
    EXPECT_TRUE(box.contains(QStringLiteral("keinen Start")));
    EXPECT_TRUE(box.contains(QStringLiteral("Zeile 3 ist 3 Zeichen lang")));
    EXPECT_TRUE(box.contains(QStringLiteral("„#“ gehört nicht")));
    EXPECT_TRUE(box.contains(QStringLiteral("keinen Käse")));
    // The heading and the blank line end in one line break each; the four problems have three
    // breaks between them and none after the last.
    EXPECT_EQ(box.count(QLatin1Char('\n')), 2 + 3) << "a heading, a blank line and one line each";
}

TEST_F(LevelCheckBox, CheckingChangesNothing)
{
    choose(w.Image1);
    click(Qt::LeftButton, 3, 3);
    const toolkit::Lines text = w.levelText();
    w.checkAction->trigger();
    EXPECT_EQ(w.levelText(), text);
    EXPECT_TRUE(w.undoAction->isEnabled());
    w.undo();
    // The click made a single step, so one undo must use up all there is; a step left over would
    // come from the check.
    EXPECT_FALSE(w.undoAction->isEnabled()) << "the check is no step";
}

} // namespace
