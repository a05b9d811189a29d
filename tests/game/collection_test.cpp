// A level collection played in the game window as the stock levels are.
#include "gametest.h"

#include "collectionchooser.h"
#include "highscorefile.h"
#include "memo.h"
#include "progresspanel.h"
#include "reachedlevels.h"
#include "startleveloffer.h"
#include "tempfolder.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Player 1 reaches the only cheese by walking right.
const QByteArray kWalkRight = "111111\r\n1S00_1\r\n111111\r\n";

// The three level files hold the same one-key level, so a test wins any of them with a single
// press of the right key and differs only in the index it writes.
class CollectionGame : public GameTest, protected TempFolder
{
protected:
    CollectionGame()
    {
        makeForm({});
        QDir(dir.path()).mkpath("reise");
        for (const char *name : {"a.lei", "b.lei", "c.lei"})
            write(QStringLiteral("reise/") + name, kWalkRight);
    }
    LevelCollection collection(const QByteArray &index)
    {
        // The index is written anew on each call, so one folder serves every test. The result of
        // the read is dereferenced without a check: pass only an index that can be read.
        write("reise/sammlung.ini", index);
        return *collections::read(path("reise"));
    }
    // Walks right until level `number` is behind; false when it never was.
    bool winLevel()
    {
        // The number is taken before the key goes down, because the win changes it. The second
        // sign of a win is Panel1, which comes back after the last level, where no next number
        // follows.
        const int before = form->Levelnummer;
        form->FormKeyDown(Qt::Key_Right);
        return tickUntil([&] { return form->Levelnummer != before || !form->Panel1->isHidden(); });
    }
};

TEST_F(CollectionGame, ItsLevelsArePlayedInOrderToTheEnd)
{
    form->playCollection(collection("Name=Reise\nReihenfolge=c.lei, a.lei, b.lei\n"));
    EXPECT_EQ(form->Levelnummer, 1);
    EXPECT_EQ(form->Memo1->lines().toBytes(), kWalkRight);
    ASSERT_TRUE(winLevel());
    EXPECT_EQ(form->Levelnummer, 2);
    ASSERT_TRUE(winLevel());
    ASSERT_TRUE(winLevel());
    // The messages pile up over the whole test: one for each of the three wins, then the closing
    // one after the third.
    EXPECT_EQ(dialogs.messages, (QStringList{"Gewonnen!", "Gewonnen!", "Gewonnen!", "Alle Level geschafft!"}));
    EXPECT_FALSE(form->Panel1->isHidden());
}

TEST_F(CollectionGame, ALevelThatCannotBeReadIsNamedAndPassedOver)
{
    write("reise/leer.lei", "\r\n\r\n");
    form->playCollection(collection("Reihenfolge=a.lei, fehlt.lei, leer.lei, b.lei\n"));
    // The missing file is named once, before the first level.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("„fehlt.lei“"))) << dialogs.messages[0].toStdString();
    ASSERT_TRUE(winLevel());
    // The one that is there but no level is named when it comes.
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.messages[1], QStringLiteral("Gewonnen!"));
    EXPECT_TRUE(dialogs.messages[2].contains(QStringLiteral("leer.lei"))) << dialogs.messages[2].toStdString();
    EXPECT_EQ(form->Levelnummer, 3) << "on to the third";
    EXPECT_TRUE(form->Timer1->isActive());
    ASSERT_TRUE(winLevel());
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("Alle Level geschafft!"));
}

// A collection of `count` levels named 1.lei, 2.lei, ... in that order.
class LongCollection : public CollectionGame
{
protected:
    LevelCollection collectionOf(int count)
    {
        QStringList order;
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("%1.lei").arg(i);
            write(QStringLiteral("reise/") + name, kWalkRight);
            order << name;
        }
        return collection("Reihenfolge=" + order.join(QStringLiteral(", ")).toUtf8() + "\n");
    }
};

TEST_F(LongCollection, EveryLevelOfALongCollectionPlays)
{
    form->playCollection(collectionOf(23));
    for (int number = 1; number <= 23; ++number) {
        ASSERT_EQ(form->Levelnummer, number);
        ASSERT_TRUE(winLevel()) << "level " << number << " stands still";
    }
    EXPECT_EQ(dialogs.messages.size(), 24);
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("Alle Level geschafft!"));
    EXPECT_FALSE(form->Panel1->isHidden());
}

TEST_F(LongCollection, TheLastOfFiveThousandLevelsPlays)
{
    form->playCollection(collectionOf(5000));
    ASSERT_TRUE(winLevel());
    EXPECT_EQ(form->Levelnummer, 2);
    // On from the first level straight to the last.
    form->Levelnummer = 4999;
    ASSERT_TRUE(winLevel());
    ASSERT_EQ(form->Levelnummer, 5000);
    ASSERT_TRUE(winLevel()) << "the last level stands still";
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("Alle Level geschafft!"));
}

// A level that links to a file outside the collection's folder is never
// played, nor shown in the chooser.
TEST_F(CollectionGame, ALevelLinkingOutOfTheFolderIsNeverPlayed)
{
    write("fremd.lei", "1111111\r\n1S000_1\r\n1111111\r\n");
    ASSERT_TRUE(QFile::link(path("fremd.lei"), path("reise/fremd.lei")));
    form->playCollection(collection("Reihenfolge=fremd.lei, a.lei\n"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].endsWith(QStringLiteral("Diese Level verweisen auf Dateien außerhalb des Ordners "
                                                            "der Sammlung und werden übergangen: „fremd.lei“.")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(form->Memo1->lines().toBytes(), kWalkRight);
    EXPECT_EQ(form->session().modes().lastLevel, 1);
}

// The run enters the collection's own table, not the stock levels'.
TEST_F(CollectionGame, ARunEntersTheCollectionsOwnHighScoreTable)
{
    const LevelCollection reise = collection("Reihenfolge=a.lei\n");
    // The answer has to be queued before the win, since the name is asked for while winLevel is
    // still ticking.
    dialogs.textAnswers = {QStringLiteral("Zoppel")};
    form->playCollection(reise);
    ASSERT_TRUE(winLevel());
    // The table is loaded from its file again, so this also shows that the run was saved and not
    // merely kept in memory.
    const HighScores own = HighScoreFile(TForm1::collectionScorePath(reise)).load().scores;
    ASSERT_EQ(own.entries(HighScores::Mode::OnePlayer).size(), 1u);
    EXPECT_EQ(own.entries(HighScores::Mode::OnePlayer).front().name, QStringLiteral("Zoppel"));
    EXPECT_EQ(own.entries(HighScores::Mode::OnePlayer).front().levels, 1);
    EXPECT_TRUE(HighScoreFile(HighScoreFile::standardPath()).load().scores.entries(HighScores::Mode::OnePlayer).empty());
}

TEST_F(CollectionGame, TheChooserListsTheCollectionsWithTheirLevelsAndBestScore)
{
    QDir(dir.path()).mkpath("data/Sammlungen");
    form->Programmverzeichnis = path("prog/");
    QDir(dir.path()).mkpath("prog/collections");
    ASSERT_TRUE(QDir().rename(path("reise"), path("prog/collections/reise")));
    write("prog/collections/reise/sammlung.ini", "Name=Reise\nBeschreibung=Drei Gänge\nReihenfolge=a.lei, b.lei\n");
    dialogs.onDialog = [](QDialog &dialog) {
        auto &chooser = dynamic_cast<CollectionChooser &>(dialog);
        EXPECT_EQ(chooser.collectionList()->count(), 1);
        EXPECT_EQ(chooser.collectionList()->item(0)->text(), QStringLiteral("Reise (2 Level)"));
        EXPECT_EQ(chooser.levelList()->count(), 2);
        // Drawn beside the window, the picture comes a moment later.
        QListWidget *levels = chooser.levelList();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !levels->item(0)->icon().isNull() && !levels->item(1)->icon().isNull(); },
                                    30000))
            << "a small picture of each level";
        // The pictures that came later have cells of their own.
        EXPECT_FALSE(levels->visualItemRect(levels->item(0)).intersects(levels->visualItemRect(levels->item(1))));
        EXPECT_TRUE(chooser.details()->text().contains(QStringLiteral("Drei Gänge")));
        chooser.playButton()->click();
        return true;
    };
    form->chooseCollection();
    ASSERT_TRUE(form->collection());
    EXPECT_EQ(form->collection()->name, QStringLiteral("Reise"));
    EXPECT_TRUE(form->Timer1->isActive());
}

// The chooser offers the levels of the chosen collection that a run has
// reached, by their titles, and the run starts at the one chosen.
TEST_F(CollectionGame, TheChooserOffersTheLevelsReachedAndTheRunStartsThere)
{
    form->Programmverzeichnis = path("prog/");
    QDir(dir.path()).mkpath("prog/collections");
    ASSERT_TRUE(QDir().rename(path("reise"), path("prog/collections/reise")));
    write("prog/collections/reise/sammlung.ini",
          "Name=Reise\nReihenfolge=a.lei, b.lei, c.lei\n[Titel]\nb.lei=Der zweite Gang\n");
    const LevelCollection reise = *collections::read(path("prog/collections/reise"));
    ASSERT_EQ(ReachedLevels().reach(ReachedLevels::collectionSet(reise), 2), std::nullopt);
    dialogs.onDialog = [](QDialog &dialog) {
        auto &chooser = dynamic_cast<CollectionChooser &>(dialog);
        StartLevelOffer &offer = *chooser.startLevelOffer();
        EXPECT_FALSE(offer.isHidden());
        EXPECT_EQ(offer.text(), QStringLiteral("ab Level 1"));
        const QList<QAction *> levels = offer.menu()->actions();
        EXPECT_EQ(levels.size(), 2) << "not past the level reached";
        EXPECT_EQ(chooser.levelList()->item(1)->text(), QStringLiteral("2. Der zweite Gang"));
        if (levels.size() == 2) {
            EXPECT_EQ(levels[1]->text(), QStringLiteral("Level 2: Der zweite Gang"));
            levels[1]->trigger();
        }
        chooser.playButton()->click();
        return true;
    };
    form->chooseCollection();
    EXPECT_EQ(form->Levelnummer, 2);
    EXPECT_TRUE(form->Timer1->isActive());
}

// The list names a level as its designer wrote it ("&" is no key of the
// menu's) and cuts a long title short, whole in its tooltip, so that the list
// never stretches across the screen.
TEST(StartLevelOfferList, NamesTitlesAsWrittenAndCutsLongOnesShort)
{
    StartLevelOffer offer;
    const QString longTitle = QStringLiteral("Ein Titel, der weit länger ist als jede Zeile").repeated(4);
    offer.offer({QStringLiteral("Katz & Maus"), longTitle}, 2);
    const QList<QAction *> levels = offer.menu()->actions();
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels[0]->iconText(), QStringLiteral("Level 1: Katz & Maus"));
    EXPECT_TRUE(levels[1]->iconText().endsWith(QStringLiteral("…")));
    EXPECT_EQ(levels[1]->toolTip(), QStringLiteral("Level 2: ") + longTitle);
    EXPECT_LE(offer.menu()->sizeHint().width(), 500);
}

// As the editor's "Sammlung testen" starts it: the test switch's folder and
// the level selected there; the designer's test keeps nothing reached.
TEST_F(CollectionGame, TheTestSwitchsFolderStartsAtTheLevelAfterIt)
{
    const LevelCollection reise = collection("Reihenfolge=a.lei, b.lei, c.lei\n");
    makeForm({QStringLiteral("/TestLevelLoadFunktionMitErweitertenFunktionen"), path("reise"), QStringLiteral("3")});
    form->Timer2Timer();
    ASSERT_TRUE(form->collection());
    EXPECT_EQ(form->Levelnummer, 3);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(ReachedLevels().reached(ReachedLevels::collectionSet(reise), 3), 1);
}

// Beside the field, a collection's name and a level's title of any length
// leave the cheese left in view; no line is wider than the column, not even
// one word longer than a line.
TEST_F(CollectionGame, ALongNameAndTitleLeaveTheCheeseInView)
{
    GameSettings modern = form->settings();
    modern.play.smartChasers = true;
    form->applySettings(modern);
    const QString words = QStringLiteral("Ein sehr langer Name ").repeated(12).trimmed();
    const QString oneWord = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänswitwenrente");
    for (const QString &longText : {words, oneWord}) {
        SCOPED_TRACE(longText.toStdString());
        form->playCollection(collection(("Name=" + longText + "\nReihenfolge=a.lei\n[Titel]\na.lei=" + longText + "\n").toUtf8()));
        form->showProgress();
        ProgressPanel &panel = *form->progressPanel;
        ASSERT_FALSE(panel.isHidden());
        panel.layout()->activate();
        EXPECT_EQ(panel.cheese()->text(), QStringLiteral("Käse: 1"));
        EXPECT_EQ(panel.title()->toolTip(), longText);
        EXPECT_TRUE(panel.title()->text().endsWith(QStringLiteral("…")));
        EXPECT_LE(panel.title()->text().count(QLatin1Char('\n')), 2) << "three lines at most";
        for (const QLabel *line : {panel.setName(), panel.title(), panel.cheese()}) {
            EXPECT_TRUE(panel.rect().contains(line->geometry())) << line->text().toStdString();
            EXPECT_GE(line->height(), line->heightForWidth(line->width())) << line->text().toStdString();
            const QFontMetrics letters(line->font());
            for (const QString &row : line->text().split(QLatin1Char('\n')))
                EXPECT_LE(letters.horizontalAdvance(row), line->width()) << row.toStdString();
        }
    }
}

TEST_F(CollectionGame, AStockRunAfterACollectionPlaysTheFiveStockLevels)
{
    form->playCollection(collection("Reihenfolge=a.lei\n"));
    // Button9Click asks whether to abort; the queued yes ends the collection's run. The collection
    // had one level, so a last level of 5 shows that its length did not carry over.
    dialogs.confirmAnswers = {true};
    form->Button9Click();
    form->Button1Click();
    EXPECT_FALSE(form->collection());
    EXPECT_EQ(form->session().modes().lastLevel, 5);
}

} // namespace
