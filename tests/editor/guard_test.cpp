/*
 * Runs the four actions that would replace or close a changed level and checks that the question
 * about saving guards them. A test changes the level, queues the answers the scripted dialogs will
 * give, calls perform, and then asks wentOn whether the action took place. The answers must be
 * queued before perform, because the dialogs come up while the action is being triggered.
 * AnsweredGuard works on a level loaded from a file, GuardPerAction on one that has no file yet.
 */
#include "editorwindow.h"

#include "levelfiles.h"
#include "tempfolder.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using Answer = toolkit::Dialogs::Answer;

const QString kQuestion = QStringLiteral("Der Level wurde geändert. Änderungen speichern?");

// The actions that would throw the level away.
enum class Action { New, Load, Quit, CloseBox };

// The result becomes part of generated test names, which GoogleTest wants unique and free of
// spaces and punctuation.
const char *actionName(Action a)
{
    switch (a) {
    case Action::New: return "Neu";
    case Action::Load: return "Laden";
    case Action::Quit: return "Ende";
    case Action::CloseBox: return "CloseBox";
    }
    return "?";
}

class Guard : public EditorWindow, protected TempFolder
{
protected:
    static inline const QByteArray kMine = "1111\r\n1S_1\r\n1111\r\n";
    static inline const QByteArray kOther = "11111\r\n1_S_1\r\n11111\r\n";

    Guard()
    {
        write(QStringLiteral("mine.lei"), kMine);
        write(QStringLiteral("other.lei"), kOther);
    }


    void perform(Action a)
    {
        switch (a) {
        case Action::New:
            w.Neu1->trigger();
            break;
        case Action::Load:
            // Queued at the last moment, so a file the test opened before has already used up its
            // own answer.
            dialogs.openAnswers.push_back(path(QStringLiteral("other.lei")));
            w.Laden1->trigger();
            break;
        case Action::Quit:
            w.Ende1->trigger();
            break;
        case Action::CloseBox:
            w.close();
            break;
        }
    }

    // Whether the action was carried out.
    bool wentOn(Action a) const
    {
        switch (a) {
        case Action::New:
            // The text alone is not enough: after a loaded level, New must also have let go of its
            // file name.
            return w.levelText() == levelfiles::newLevel() && w.currentFile().isEmpty();
        case Action::Load:
            return w.levelText().toBytes() == kOther;
        case Action::Quit:
        case Action::CloseBox:
            return !w.isVisible();
        }
        return false;
    }

};

// --- A changed level with a file: each action with each answer --------------

std::string answeredName(const ::testing::TestParamInfo<std::tuple<Action, Answer>> &info)
{
    // The answer's numeric value is the index, so this order has to match that of the enumerators
    // in Answer.
    static const char *const answers[] = {"Ja", "Nein", "Abbrechen"};
    return std::string(actionName(std::get<0>(info.param))) + answers[int(std::get<1>(info.param))];
}

// Guard already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class AnsweredGuard : public Guard, public ::testing::WithParamInterface<std::tuple<Action, Answer>>
{
};

TEST_P(AnsweredGuard, SavesGoesOnOrKeepsEverything)
{
    const auto [action, answer] = GetParam();
    dialogs.openAnswers.push_back(path(QStringLiteral("mine.lei")));
    w.Laden1Click();
    click(Qt::MiddleButton, 2, 1); // the point becomes wall
    // Taken before the action, since New and Load replace the text that "Ja" must have written to
    // disk.
    const toolkit::Lines changed = w.levelText();
    ASSERT_TRUE(w.isModified());
    dialogs.yesNoCancelAnswers.push_back(answer);

    perform(action);

    EXPECT_EQ(dialogs.questions, QStringList{kQuestion});
    EXPECT_EQ(read(QStringLiteral("mine.lei")), answer == Answer::Yes ? changed.toBytes() : kMine);
    EXPECT_TRUE(dialogs.saveProposals.isEmpty()) << "the level has a file: no save dialog";
    EXPECT_EQ(wentOn(action), answer != Answer::Cancel);
    if (answer == Answer::Cancel) {
        EXPECT_EQ(w.levelText(), changed);
        EXPECT_EQ(w.currentFile(), path(QStringLiteral("mine.lei")));
        EXPECT_TRUE(w.isWindowModified());
        // The one entry stems from opening mine.lei above; a Load that went on after all would add
        // a second.
        EXPECT_TRUE(dialogs.filters.size() == 1) << "no open dialog after Abbrechen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Guard, AnsweredGuard,
    ::testing::Combine(::testing::Values(Action::New, Action::Load, Action::Quit, Action::CloseBox),
                       ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel)),
    answeredName);

// --- "Ja" on a level that cannot be saved, and a level that is unchanged -----

class GuardPerAction : public Guard, public ::testing::WithParamInterface<Action>
{
};

TEST_P(GuardPerAction, YesWithTheSaveDialogCancelledKeepsEverything)
{
    choose(w.Image17);
    click(Qt::LeftButton, 5, 5);
    const toolkit::Lines changed = w.levelText();
    // No save answer is queued, which stands for the save dialog being cancelled.
    dialogs.yesNoCancelAnswers.push_back(Answer::Yes);

    perform(GetParam());

    EXPECT_EQ(dialogs.saveProposals.size(), 1) << "a level without a file asks for a name";
    EXPECT_FALSE(wentOn(GetParam()));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.levelText(), changed);
    EXPECT_TRUE(w.isWindowModified());
}

TEST_P(GuardPerAction, YesWithASaveThatFailsKeepsEverything)
{
    choose(w.Image17);
    click(Qt::LeftButton, 5, 5);
    dialogs.yesNoCancelAnswers.push_back(Answer::Yes);
    dialogs.saveAnswers.push_back(path(QStringLiteral("lev1.lev"))); // refused

    perform(GetParam());

    // Exactly one message: the refusal is reported once, and the action is then given up.
    EXPECT_EQ(dialogs.messages, QStringList {level::protectedMessage()});
    EXPECT_FALSE(wentOn(GetParam()));
    EXPECT_TRUE(w.isWindowModified());
}

TEST_P(GuardPerAction, YesSavesANewLevelUnderTheNameGivenAndGoesOn)
{
    choose(w.Image17);
    click(Qt::LeftButton, 5, 5);
    const QByteArray changed = w.levelText().toBytes();
    dialogs.yesNoCancelAnswers.push_back(Answer::Yes);
    // The name has no extension; the file is expected as saved.lei.
    dialogs.saveAnswers.push_back(path(QStringLiteral("saved")));

    perform(GetParam());

    EXPECT_EQ(read(QStringLiteral("saved.lei")), changed);
    EXPECT_TRUE(wentOn(GetParam()));
}

TEST_P(GuardPerAction, AnUnchangedLevelIsNotAskedAbout)
{
    choose(w.Image1);
    click(Qt::LeftButton, 5, 5);
    w.undo(); // back where it started
    perform(GetParam());
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(wentOn(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Guard, GuardPerAction,
                         ::testing::Values(Action::New, Action::Load, Action::Quit, Action::CloseBox),
                         [](const auto &info) { return std::string(actionName(info.param)); });

} // namespace
