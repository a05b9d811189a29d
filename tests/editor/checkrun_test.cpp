// "Level prüfen" and "Sammlung prüfen" run beside the window: it answers
// while they play, shows how far they have come and stops them on request.
#include "editorwindow.h"

#include "checkprogress.h"
#include "checkrun.h"
#include "collectioncheck.h"
#include "statusline.h"
#include "tempfolder.h"

#include <QAction>
#include <QProgressBar>
#include <QTableWidget>

namespace {

// The cheese lies behind a wall: the demo player plays until the limit.
const char *const kEndless = "11111\r\n1S1_1\r\n11111\r\n";
const char *const kGood = "11111\r\n1S_T1\r\n11111\r\n";
const QString kPlayedThrough = QStringLiteral("Der Level wurde in 1 Sekunde Spielzeit durchgespielt.");

class BackgroundCheck : public EditorWindow
{
protected:
    void type(const char *level)
    {
        w.Form2->Memo1->setLines(toolkit::Lines::fromBytes(level));
        w.Aktualisieren();
    }
    // A check far longer than any test: it ends only when it is stopped.
    void playForHours() { w.setCheckPlayLimit(qint64(100) * 3600 * 10); }
};

TEST_F(BackgroundCheck, TheWindowAnswersWhileItPlaysAndTheButtonStopsIt)
{
    type(kEndless);
    playForHours();
    w.checkAction->trigger();
    ASSERT_TRUE(w.runningCheck());
    EXPECT_TRUE(w.checkProgress->isVisible());
    EXPECT_EQ(w.checkProgress->label->text(), QStringLiteral("Prüfe den Level … 0:00 von 6000:00 Spielzeit"));
    // The play time moves on in the status line while the pointer is followed.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w.checkProgress->bar->value() > 0; }, 30000));
    QTest::mouseMove(w.paintbox1, centre(3, 1));
    const QString cell = w.statusLine->cell->text();
    EXPECT_TRUE(cell.contains(QStringLiteral("Spalte 4"))) << cell.toStdString();
    EXPECT_TRUE(w.runningCheck());

    QTest::mouseClick(w.checkProgress->stopButton, Qt::LeftButton);
    finishCheck();
    EXPECT_FALSE(w.checkProgress->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a stopped check says nothing";
}

TEST_F(BackgroundCheck, ALevelEditedMeanwhileGetsTheVerdictOnWhatWasChecked)
{
    type(kGood);
    w.checkAction->trigger();
    // The verdict can only come once the window goes on: the edit is first.
    type(kEndless);
    finishCheck();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Der Level wurde während der Prüfung geändert;")))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].endsWith(kPlayedThrough)) << dialogs.messages[0].toStdString();
}

TEST_F(BackgroundCheck, CheckingAgainChecksTheLevelAsItIsNow)
{
    type(kEndless);
    playForHours();
    w.checkAction->trigger();
    const CheckRun *first = w.runningCheck();
    type(kGood);
    w.checkAction->trigger();
    EXPECT_NE(w.runningCheck(), first);
    finishCheck();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Der Level ist in Ordnung.\n\n") + kPlayedThrough});
}

struct ProgressCase {
    const char *name;
    int number;
    int count;
    qint64 ticks;
    const char *says;
};

const ProgressCase kProgress[] = {
    {"ALevelAtItsStart", 1, 1, 0, "Prüfe den Level … 0:00 von 10:00 Spielzeit"},
    {"ALevelInItsThirdMinute", 1, 1, 1519, "Prüfe den Level … 2:31 von 10:00 Spielzeit"},
    {"ACollection", 3, 15, 5999, "Prüfe Level 3 von 15 … 9:59 von 10:00 Spielzeit"},
};

class ProgressText : public ::testing::TestWithParam<ProgressCase>
{
};

TEST_P(ProgressText, SaysWhereTheCheckIs)
{
    const ProgressCase &c = GetParam();
    EXPECT_EQ(CheckProgress::text(c.number, c.count, c.ticks, 6000), QString::fromUtf8(c.says));
}

INSTANTIATE_TEST_SUITE_P(Check, ProgressText, ::testing::ValuesIn(kProgress),
                         [](const auto &info) { return std::string(info.param.name); });

class BackgroundCollectionCheck : public EditorWindow, protected TempFolder
{
};

TEST_F(BackgroundCollectionCheck, TheTableFillsRowByRowAndClosingItStopsTheCheck)
{
    write("reise/gut.lei", kGood);
    write("reise/endlos.lei", kEndless);
    write("reise/sammlung.ini", "Name=Reise\nReihenfolge=gut.lei, endlos.lei\n");
    dialogs.folderAnswers = {path("reise")};
    w.openCollectionAction->trigger();
    ASSERT_TRUE(w.openedCollection());
    w.setCheckPlayLimit(qint64(100) * 3600 * 10);
    QString firstDemo, secondDemo, progress;
    dialogs.onDialog = [&](QDialog &dialog) {
        auto &check = dynamic_cast<CollectionCheckDialog &>(dialog);
        // The first row's verdict is there while the second level still plays.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !check.table()->item(0, 2)->text().isEmpty(); }, 30000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return check.progress()->bar->value() > check.progress()->bar->maximum() / 2; },
                                    30000));
        firstDemo = check.table()->item(0, 2)->text();
        secondDemo = check.table()->item(1, 2)->text();
        progress = check.progress()->label->text();
        return false;
    };
    w.checkCollectionAction->trigger();
    EXPECT_EQ(firstDemo, kPlayedThrough);
    EXPECT_TRUE(secondDemo.isEmpty());
    EXPECT_TRUE(progress.startsWith(QStringLiteral("Prüfe Level 2 von 2 …"))) << progress.toStdString();
    EXPECT_FALSE(w.runningCheck()) << "the check ends with its table";
}

} // namespace
