// Games from the menu: the five-level sequences, own levels, the abort and
// the command line's test level.
#include "gametest.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "levelbounds.h"
#include "highscorefile.h"
#include "memo.h"
#include "progresspanel.h"
#include "reachedlevels.h"
#include "startleveloffer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The argument that follows this one on the command line is the path of the level to play; without
// a path the form reports the switch itself.
const QString kTestLevelSwitch = QStringLiteral("/TestLevelLoadFunktionMitErweitertenFunktionen");

// Reads through the toolkit's own reader, so both sides of a comparison are split into lines the
// same way. An unreadable file gives an empty vector, which makes a comparison with a loaded level
// fail instead of crashing the test.
std::vector<QByteArray> levelFile(const QString &path)
{
    const auto lines = toolkit::readLevelFile(path);
    return lines ? lines->all() : std::vector<QByteArray>{};
}

// Starts each test past Image6Click, with a recorder on the message dialogs. Tests read the
// recorded states afterwards, because by the end of a run the level and the scores have moved on.
class SequenceTest : public GameTest
{
protected:
    // What the form showed at the moment a message came up: its text, the two visible scores and
    // the level in the memo.
    struct Seen {
        QString message;
        QString score1;
        QString score2;
        std::vector<QByteArray> level;
    };

    SequenceTest()
    {
        // The recorder goes in before the first click, so no message is missed. It reaches the
        // form through the fixture at call time and so follows a form replaced by makeForm.
        dialogs.onMessage = [this](const QString &m) {
            seen.push_back({m, form->Label2->text(), form->Label3->text(), form->Memo1->lines().all()});
        };
        form->Image6Click();
    }

    // Waits for the closing message, which stays in dialogs.messages once it has come; a second
    // run in the same test would need that list cleared first. Gives false when 500 is not enough.
    bool playToTheEnd()
    {
        return tickUntil([&] { return dialogs.messages.contains("Alle Level geschafft!"); }, 500);
    }

    // The state shared by the end of both sequences. It checks the internal counters only: the
    // labels keep the final score, so callers compare those themselves.
    void expectMenuAfterReset()
    {
        EXPECT_FALSE(form->Panel1->isHidden());
        EXPECT_FALSE(form->Timer1->isActive());
        EXPECT_EQ(form->Punkte1, 0);
        EXPECT_EQ(form->Punkte2, 0);
        // The outer parentheses are needed: braces do not shield commas from the preprocessor, and
        // EXPECT_EQ would otherwise see too many arguments.
        EXPECT_EQ((std::array{f(6).animation, f(7).animation, f(9).animation, f(10).animation}),
                  (std::array{0, -1, 0, -1}));
    }

    std::vector<Seen> seen;
};

// One key press carries the mouse through all five levels, so the test also shows that the
// sequence moves on from level to level without further input.
TEST_F(SequenceTest, OnePlayerPlaysEinOneToFiveAndReturnsToTheMenu)
{
    form->Button1Click();
    form->FormKeyDown(Qt::Key_Right);
    ASSERT_TRUE(playToTheEnd());

    // Five wins and the closing message. This has to be an ASSERT, since the checks below index
    // seen up to 5.
    ASSERT_EQ(seen.size(), 6u);
    // Level n holds n points; the visible score runs on over the levels.
    const char *scores[] = {"10", "30", "60", "100", "150"};
    // Each point is worth 10, so level 3 adds 30 to the 30 already shown and gives 60. Its
    // snapshot is seen[2], taken while the finished level was still in the memo.
    for (int n = 1; n <= 5; ++n) {
        const Seen &s = seen[size_t(n - 1)];
        EXPECT_EQ(s.message, "Gewonnen!") << n;
        EXPECT_EQ(s.score1, scores[n - 1]) << n;
        EXPECT_EQ(s.level, levelFile(fixture(QStringLiteral("ein%1.lev").arg(n)))) << n;
    }
    EXPECT_EQ(seen[5].message, "Alle Level geschafft!");
    // The number has already stepped past the last level when the run ends.
    EXPECT_EQ(form->Levelnummer, 6);
    expectMenuAfterReset();
    // The label still shows 150 although Punkte1 is back at 0.
    EXPECT_EQ(form->Label2->text(), "150");
    // The last point's sound gives way to the winner's at once; the looping
    // one plays on after the menu has come back.
    EXPECT_TRUE(sound.played.join(',').contains("kase.wav,gew.wav,ges3.wav (loop)"));
    EXPECT_EQ(sound.played.last(), "ges3.wav (loop)");
    EXPECT_EQ(sound.played.count("gew.wav"), 5);
}

// The menu offers the stock levels a run has reached, for the chosen number
// of players; a run continued at level 3 plays 3 to 5 and enters the table
// with its start level.
TEST_F(SequenceTest, TheMenuOffersTheLevelsReachedAndARunContinuesThere)
{
    StartLevelOffer &offer = *form->Panel1->startLevelOffer;
    EXPECT_TRUE(offer.isHidden()) << "nothing reached past level 1";
    // An empty optional is the success result here. The false selects the one-player set, as the
    // checks with the two radio buttons below show.
    ASSERT_EQ(ReachedLevels().reach(ReachedLevels::stockSet(false), 3), std::nullopt);
    // The level was stored behind the form's back, so the panel is hidden and shown once more
    // before the offer is looked at.
    form->Panel1->hide();
    form->Panel1->show();
    EXPECT_FALSE(offer.isHidden());
    EXPECT_EQ(offer.text(), "ab Level 1");
    ASSERT_EQ(offer.menu()->actions().size(), 3);
    EXPECT_EQ(offer.menu()->actions()[2]->text(), "Level 3: Hinter der Tür");
    form->Panel1->RadioButton2->setChecked(true);
    EXPECT_TRUE(offer.isHidden()) << "two players have reached nothing yet";
    form->Panel1->RadioButton1->setChecked(true);
    // Actions count from 0, so index 2 is level 3.
    offer.menu()->actions()[2]->trigger();
    EXPECT_EQ(offer.text(), "ab Level 3");

    // The answer to the name prompt at the end of the run; it comes back as the name of the table
    // entry.
    dialogs.textAnswers = {QStringLiteral("Weiter")};
    form->Button1Click();
    EXPECT_EQ(form->Memo1->lines().all(), levelFile(fixture(QStringLiteral("ein3.lev"))));
    form->FormKeyDown(Qt::Key_Right);
    ASSERT_TRUE(playToTheEnd());
    // Levels 3, 4 and 5 give one win each, and the closing message makes four.
    EXPECT_EQ(seen.size(), 4u);
    const HighScores table = HighScoreFile(HighScoreFile::standardPath()).load().scores;
    ASSERT_EQ(table.entries(HighScores::Mode::OnePlayer).size(), 1u);
    const HighScores::Entry &entry = table.entries(HighScores::Mode::OnePlayer).front();
    EXPECT_EQ(entry.name, QStringLiteral("Weiter"));
    EXPECT_EQ(entry.levels, 3);
    EXPECT_EQ(entry.firstLevel, 3);
    // Only level 3 was stored above; the 5 comes from the run itself.
    EXPECT_EQ(ReachedLevels().reached(ReachedLevels::stockSet(false), 5), 5);
}

// The classic game's panel is as it always was; in any other kind of play
// it names the set and the level and counts the cheese left, and a
// one-player game hides the grey mouse's score.
TEST_F(SequenceTest, BeyondTheClassicGameThePanelShowsWhereTheRunStands)
{
    form->Button1Click();
    form->Timer2Timer();
    EXPECT_TRUE(form->progressPanel->isHidden());
    EXPECT_FALSE(form->Label3->isHidden());
    EXPECT_FALSE(form->Image3->isHidden());

    // A copy of the current settings with a single rule changed: buffered turns alone are enough
    // to make the game count as not classic.
    GameSettings modern = form->settings();
    modern.play.bufferedTurns = true;
    form->applySettings(modern);
    form->Button1Click();
    form->Timer2Timer();
    const ProgressPanel &panel = *form->progressPanel;
    ASSERT_FALSE(panel.isHidden());
    EXPECT_EQ(panel.setName()->text(), QStringLiteral("Level für einen"));
    EXPECT_EQ(panel.title()->text(), QStringLiteral("Der erste Käse"));
    EXPECT_EQ(panel.cheese()->text(), QStringLiteral("Käse: 1"));
    EXPECT_TRUE(form->Label3->isHidden());
    EXPECT_TRUE(form->Image3->isHidden());
    form->FormKeyDown(Qt::Key_Right);
    // Waits for the change of level rather than for a message, so that the panel can be read while
    // level 2 is being played.
    ASSERT_TRUE(tickUntil([&] { return form->Levelnummer == 2; }));
    form->Timer2Timer();
    EXPECT_EQ(panel.title()->text(), QStringLiteral("Zwei Kammern"));
    EXPECT_EQ(panel.cheese()->text(), QStringLiteral("Käse: 2"));

    // The new game starts straight out of the running one, with no abort between; the panel has to
    // take on the other set and bring the second score back.
    form->Panel1->RadioButton2->setChecked(true);
    form->Button1Click();
    form->Timer2Timer();
    EXPECT_EQ(panel.setName()->text(), QStringLiteral("Level für zwei"));
    EXPECT_FALSE(form->Label3->isHidden()) << "two players have two scores";
}

// Both mice get one key each at the start and keep going through all five levels. The first two
// levels have a single winner, one for each colour, and the last three are won by both.
TEST_F(SequenceTest, TwoPlayersPlayLevOneToFiveAndTheCountersNameTheWinners)
{
    form->Panel1->RadioButton2->setChecked(true);
    form->Button1Click();
    form->FormKeyDown(Qt::Key_Right);
    form->FormKeyDown(Qt::Key_D);
    ASSERT_TRUE(playToTheEnd());

    QStringList messages;
    for (const Seen &s : seen)
        messages << s.message;
    EXPECT_EQ(messages, QStringList({"Gewonnen, schwarze", "Gewonnen, graue", "Gewonnen, Beide",
                                     "Gewonnen, Beide", "Gewonnen, Beide", "Alle Level geschafft!"}));
    // The size is checked in the loop as well because the comparison above does not stop the test:
    // with fewer messages, seen[n - 1] would read past the end.
    for (int n = 1; n <= 5 && n <= int(seen.size()); ++n)
        EXPECT_EQ(seen[size_t(n - 1)].level, levelFile(fixture(QStringLiteral("lev%1.lev").arg(n)))) << n;
    EXPECT_EQ(form->Label2->text(), "60");
    EXPECT_EQ(form->Label3->text(), "60");
    expectMenuAfterReset();
}

TEST_F(SequenceTest, AnUnreadableFirstLevelIsNamedAndNothingStarts)
{
    // Stock levels are looked up below this directory, so changing it makes ein1.lev unreadable
    // without touching the fixtures.
    form->Programmverzeichnis = fixture("missing/");
    form->Button1Click();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("ein1.lev")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->anim1->start);
    // With no level running, a direction key must not set the mouse moving.
    form->FormKeyDown(Qt::Key_Right);
    EXPECT_EQ(r(1).xBewegung, 0);
}

// An own level takes the number of players from its content, not from the menu, and stands outside
// the sequence: Levelnummer is 0, the win has its plain message and no winner's sound, and no
// further level follows.
TEST_F(SequenceTest, OwnLevelIsPlayedUntilWonAndTheMenuComesBack)
{
    dialogs.openAnswers = {fixture("own_two.lei")};
    form->Button4Click();

    EXPECT_EQ(dialogs.filters, QStringList{"Valdorien Level Dateien (*.lei)"});
    EXPECT_EQ(form->Memo1->lines().all(), levelFile(fixture("own_two.lei")));
    EXPECT_TRUE(form->ZweiSpieler) << "S and T in the level";
    EXPECT_TRUE(form->EinzelLevel);
    EXPECT_EQ(form->Levelnummer, 0);
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_TRUE(form->Timer1->isActive());

    form->FormKeyDown(Qt::Key_Right);
    form->FormKeyDown(Qt::Key_D);
    ASSERT_TRUE(tickUntil([&] { return !dialogs.messages.isEmpty(); }));
    EXPECT_EQ(dialogs.messages, QStringList{"Gewonnen!"});
    EXPECT_FALSE(sound.played.contains("gew.wav"));
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Punkte1, 0);
    // As after a sequence, the counter is cleared but the label keeps the score of the game just
    // won.
    EXPECT_EQ(form->Label2->text(), "10");
}

// One file offered to the own-level dialog. The name becomes the suffix of the test's name, so it
// must be unique and hold only characters GoogleTest accepts there.
struct OwnLevelCase {
    const char *name;
    const char *file;
    bool accepted;
};

// The two .lev cases differ in the case of their extension: the lower-case one is refused as
// protected, the one in capitals is played.
const OwnLevelCase kOwnLevels[] = {
    {"LeiFile", "own_one.lei", true},
    {"StockExtensionRefused", "stock_copy.lev", false},
    {"CapitalLevAccepted", "CAPITALS.LEV", true},
};

class OwnLevel : public SequenceTest, public ::testing::WithParamInterface<OwnLevelCase>
{
};

TEST_P(OwnLevel, IsPlayedOrRefused)
{
    const OwnLevelCase &c = GetParam();
    // Sets up values that differ from the expected ones, so that the clearing shows: a score of
    // 40, a visible chaser, and two players chosen in the menu although the level has only one.
    takePoints(4);
    f(3).anzeigen = true;
    form->Panel1->RadioButton2->setChecked(true);
    dialogs.openAnswers = {fixture(c.file)};

    form->Button4Click();

    // Both outcomes first clear the scores, hide the chasers and drop the level.
    EXPECT_EQ(form->Label2->text(), "0");
    if (c.accepted) {
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(form->Memo1->lines().all(), levelFile(fixture(c.file)));
        EXPECT_FALSE(form->ZweiSpieler) << "no T in the level";
        EXPECT_TRUE(form->anim1->start);
        EXPECT_TRUE(form->Panel1->isHidden());
    } else {
        EXPECT_EQ(dialogs.messages, QStringList{"Level-Datei ist geschützt."});
        EXPECT_FALSE(f(3).anzeigen);
        EXPECT_FALSE(form->anim1->start);
        EXPECT_FALSE(form->Panel1->isHidden());
        EXPECT_FALSE(form->Timer1->isActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Sequence, OwnLevel, ::testing::ValuesIn(kOwnLevels),
                         [](const auto &info) { return std::string(info.param.name); });

// No answer is queued for the file dialog, which counts as cancelling. The score of 40 must
// survive, so clearing may begin only once a file has been chosen.
TEST_F(SequenceTest, CancellingTheOwnLevelDialogChangesNothing)
{
    takePoints(4);
    form->Button4Click();
    EXPECT_EQ(form->Label2->text(), "40");
    EXPECT_FALSE(form->Panel1->isHidden());
}

TEST_F(SequenceTest, AnUnreadableOwnLevelIsNamedAndTheMenuStays)
{
    dialogs.openAnswers = {fixture("nowhere.lei")};
    form->Button4Click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("nowhere.lei"));
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(SequenceTest, AnOwnLevelBeyondTheSizeBoundIsRefusedWithTheBound)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.lei"));
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Counting from 0 up to and including the bound writes one line more than allowed, the
    // smallest file that must be refused.
    for (int i = 0; i <= toolkit::kMaxLevelLines; ++i)
        file.write("1S_T1\r\n");
    // Closing writes out what is still buffered; the form opens the file by its path and has to
    // find every line.
    file.close();
    // Kept for comparison: a file refused for its size leaves the previous level in the memo.
    const toolkit::Lines before = form->Memo1->lines();
    dialogs.openAnswers = {big};

    form->Button4Click();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QDir::toNativeSeparators(big))) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(toolkit::levelBoundsText())) << dialogs.messages[0].toStdString();
    EXPECT_EQ(form->Memo1->lines(), before);
    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
}

// With no answer queued, the question counts as answered No. The key was pressed before the
// question, and the mouse still reaches the point afterwards, so the movement survives the
// interruption too.
TEST_F(SequenceTest, AbortAnsweredNoGoesOn)
{
    form->Button1Click();
    form->FormKeyDown(Qt::Key_Right);
    form->Button9Click();

    EXPECT_EQ(dialogs.questions, QStringList{"Willst du wirklich das Spiel abbrechen?"});
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->anim1->start);
    tick();
    EXPECT_EQ(dialogs.messages, QStringList{"Gewonnen!"}) << "the level went on to its end";
}

TEST_F(SequenceTest, AbortAnsweredYesReturnsToTheMenuAndANewGameStartsFromZero)
{
    form->Button1Click();
    // Calls the scoring handler directly for 10 points, which spares playing the level, and the
    // next line moves one animation off its start value so that the reset can be seen.
    form->Ereignis1Punkt_gesammelt(&f(1), 1);
    f(6).animation = -1;
    dialogs.confirmAnswers = {true};

    form->Button9Click();

    EXPECT_FALSE(form->Panel1->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->anim1->start);
    EXPECT_EQ(form->Punkte1, 0);
    EXPECT_EQ(f(6).animation, 0);
    EXPECT_EQ(form->Label2->text(), "10") << "the visible score stays until the next game";

    form->Button1Click();
    EXPECT_EQ(form->Label2->text(), "0");
    EXPECT_EQ(form->Levelnummer, 1);
    EXPECT_EQ(form->Memo1->lines().all(), levelFile(fixture("ein1.lev")));
    EXPECT_TRUE(form->Timer1->isActive());
}

// The label is refreshed by Timer2Timer and not by the start of a game, so it still reads 0 right
// after the click.
TEST_F(SequenceTest, LevelDisplayFollowsTheSequenceOnly)
{
    form->Timer2Timer(); // the first tick only looks at the command line
    form->Button1Click();
    EXPECT_EQ(form->Label8->text(), "0");
    form->Timer2Timer();
    EXPECT_EQ(form->Label8->text(), "1");

    // Set by hand to look like an own level with another number: the label has to stay at 1
    // instead of following to 3.
    form->Levelnummer = 3;
    form->EinzelLevel = true;
    form->Timer2Timer();
    EXPECT_EQ(form->Label8->text(), "1");
}

TEST_F(SequenceTest, AfterTheLastLevelTheDisplayShowsItsNumber)
{
    form->Timer2Timer();
    QStringList shown;
    // Takes the place of the fixture's recorder, so seen stays empty in this test. playToTheEnd
    // still works, as it looks at dialogs.messages.
    dialogs.onMessage = [&](const QString &) {
        form->Timer2Timer();
        shown << form->Label8->text();
    };
    form->Button1Click();
    form->FormKeyDown(Qt::Key_Right);
    ASSERT_TRUE(playToTheEnd());
    // Six messages, six entries: the last belongs to the closing message, when Levelnummer is 6
    // but the display stays at 5.
    EXPECT_EQ(shown, QStringList({"1", "2", "3", "4", "5", "5"}));
    form->Timer2Timer();
    EXPECT_EQ(form->Label8->text(), "5");
}

// An own level, the test level and the demo show their file's name, and keep it.
TEST_F(SequenceTest, LevelsOutsideTheSequenceShowTheirName)
{
    form->Timer2Timer();
    dialogs.openAnswers = {fixture("own_one.lei")};
    form->Button4Click();
    form->Timer2Timer();
    EXPECT_EQ(form->Label8->text(), "own_one");

    makeForm({kTestLevelSwitch, fixture("walk_right.lei")});
    // A fresh form needs two ticks: the first handles the command line and loads the level, the
    // second writes its name to the label.
    form->Timer2Timer();
    form->Timer2Timer();
    EXPECT_EQ(form->Label8->text(), "walk_right");

    makeForm({});
    form->show();
    form->startDemo();
    ASSERT_TRUE(form->isDemoRunning());
    form->Timer2Timer();
    form->Timer2Timer();
    EXPECT_EQ(form->Label8->text(), "ein1");
}

// A file of nothing but line ends has no field: played, it was won at once
// after "Willkommen in Amerika".
TEST_F(SequenceTest, ALevelWithoutAFieldIsRefused)
{
    QTemporaryDir dir;
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\r\n\r\n\n")}) {
        const QString path = dir.filePath(QStringLiteral("leer.lei"));
        QFile file(path);
        // Truncate matters because both passes use the same path.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const QString refusal =
            QStringLiteral("In der Datei „%1“ steht kein Level: sie ist leer.").arg(QDir::toNativeSeparators(path));

        // Each pass begins with a new form, but the dialogs object outlives it, so its messages
        // are cleared separately.
        makeForm({});
        form->Image6Click();
        const toolkit::Lines before = form->Memo1->lines();
        dialogs.messages.clear();
        dialogs.openAnswers = {path};
        form->Button4Click();
        EXPECT_EQ(dialogs.messages, QStringList{refusal});
        EXPECT_EQ(form->Memo1->lines(), before);
        EXPECT_FALSE(form->Panel1->isHidden());
        EXPECT_FALSE(form->Timer1->isActive());

        // The same file by way of the command line has to give the same refusal as the file
        // dialog.
        makeForm({kTestLevelSwitch, path});
        dialogs.messages.clear();
        form->Timer2Timer();
        EXPECT_EQ(dialogs.messages, QStringList{refusal});
        EXPECT_FALSE(form->Timer1->isActive());
        EXPECT_FALSE(form->anim1->start);
    }
}

// Starts the program with arguments of the test's choosing. Image6Click is not called here, so the
// form is still at its title when no switch is given.
class TestSwitch : public GameTest
{
protected:
    void startWith(const QStringList &arguments)
    {
        makeForm(arguments);
        // Connected anew each time because makeForm replaces the form, and before the timer tick
        // so that a request made during that tick is caught too.
        QObject::connect(form.get(), &TForm1::quitRequested, [this] { quit = true; });
        form->Timer2Timer();
    }
    bool quit = false;
};

// Winning a test level ends in the quit signal alone, without message or winner's sound.
TEST_F(TestSwitch, PlaysTheLevelAtOnceAndEndsTheProgramWhenItIsWon)
{
    startWith({kTestLevelSwitch, fixture("walk_right.lei")});

    EXPECT_TRUE(form->TestModus);
    EXPECT_FALSE(form->ZweiSpieler);
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Memo1->lines().all(), levelFile(fixture("walk_right.lei")));

    form->FormKeyDown(Qt::Key_Right);
    ASSERT_TRUE(tickUntil([&] { return quit; }));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(sound.played.contains("gew.wav"));
}

TEST_F(TestSwitch, TheFirstOccurrenceCountsWhereverItStands)
{
    // An unrelated argument comes first and the switch appears twice; the path after its first
    // appearance, own_one.lei, is the one played.
    startWith({"/ns", kTestLevelSwitch, fixture("own_one.lei"), kTestLevelSwitch, fixture("own_two.lei")});
    EXPECT_EQ(form->Memo1->lines().all(), levelFile(fixture("own_one.lei")));
}

TEST_F(TestSwitch, WithoutALevelPathOrWithAnUnreadableOneTheViewStaysEmpty)
{
    for (const QStringList &arguments :
         {QStringList{kTestLevelSwitch}, QStringList{kTestLevelSwitch, fixture("nope.lei")}}) {
        dialogs.messages.clear();
        startWith(arguments);
        ASSERT_EQ(dialogs.messages.size(), 1);
        // With the path left out, the message can only name the switch; otherwise it names the
        // file.
        EXPECT_TRUE(dialogs.messages[0].contains(arguments.size() == 1 ? kTestLevelSwitch : "nope.lei"))
            << dialogs.messages[0].toStdString();
        EXPECT_TRUE(form->TestModus);
        EXPECT_TRUE(form->Panel2->isHidden());
        EXPECT_FALSE(form->Timer1->isActive());
        EXPECT_FALSE(form->anim1->start);
    }
}

// Started by the editor's "Level testen", the game is a plain window that the
// editor may come in front of, and leaving the level ends it: the designer is
// back in the editor, not in the game's menu.
TEST_F(TestSwitch, AbortOrEscapeEndsThePlayTest)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Spiel abbrechen");
        // startWith leaves the flag alone, so the first pass's true would carry over into the
        // second.
        quit = false;
        startWith({kTestLevelSwitch, fixture("walk_right.lei")});
        EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint);
        ASSERT_TRUE(form->Timer1->isActive());
        if (escape) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Sent to the playfield, not to the form. sendEvent delivers before it returns, so an
            // event on the stack is enough. Escape ends the test with no Yes queued, while the
            // button below needs one.
            QCoreApplication::sendEvent(form->anim1, &event);
        } else {
            dialogs.confirmAnswers = {true};
            form->Button9Click();
        }
        EXPECT_TRUE(quit);
        EXPECT_FALSE(form->Timer1->isActive());
    }
    // The game of its own covers the screen and stays on top, and Escape leaves nothing.
    quit = false;
    startWith({});
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    // Without the switch the form stops at its title, so the way into a running game leads through
    // the title and the menu.
    form->Image6Click();
    form->Button1Click();
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form->anim1, &event);
    EXPECT_FALSE(quit);
    EXPECT_TRUE(form->Timer1->isActive());
}

// A level path without the switch before it is ignored.
TEST_F(TestSwitch, WithoutTheSwitchTheTitleStays)
{
    startWith({"/ns", fixture("walk_right.lei")});
    EXPECT_FALSE(form->TestModus);
    EXPECT_FALSE(form->Panel2->isHidden());
    EXPECT_EQ(form->Timer2Tag, 11);
}

} // namespace
