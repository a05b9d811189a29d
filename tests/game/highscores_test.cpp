/*
 * Checks the high-score table first in memory, where scores are ranked and the lowest drops out,
 * and then on disk through HighScoreFile. The disk tests share one path in a temporary folder, and
 * they mostly build a new HighScoreFile for reading, so that what they compare comes from the file
 * and not from an object that still holds it. Damaged, missing, blocked and moved tables are each
 * followed by a look at what is left in the table or the folder.
 */
#include "fifo.h"
#include "highscorefile.h"
#include "highscorepage.h"
#include "resourcelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Mode = HighScores::Mode;

// The date is fixed, so entries built in separate calls compare equal whatever day the tests run.
HighScores::Entry entry(const char *name, qint32 score, int levels = 5)
{
    return {QString::fromUtf8(name), score, levels, QDate(2026, 12, 15)};
}

// A full one-player list: 100, 90, ... 10, named "a" to "j".
HighScores fullList()
{
    HighScores scores;
    // The one-letter QByteArray lives until the end of the whole expression, long enough for
    // entry() to copy its characters into a QString.
    for (int i = 0; i < HighScores::kPlaces; ++i)
        scores.add(Mode::OnePlayer, entry(QByteArray(1, char('a' + i)).constData(), 100 - 10 * i));
    return scores;
}

// Joins the names from the top place down, so one string comparison checks both the order and who
// is in the list.
QString names(const HighScores &scores, Mode mode)
{
    QString out;
    for (const HighScores::Entry &e : scores.entries(mode))
        out += e.name;
    return out;
}

// Places count from 0, and nullopt means that the score does not enter. namesAfter is the whole
// list once "X" has been tried.
struct PlaceCase {
    const char *name;
    qint32 score;
    std::optional<int> place;
    const char *namesAfter;
};

// Traced for 55: the five scores 100 to 60 stay above it, so it takes place 5, right after "e",
// and "j" with 10 drops out.
const PlaceCase kPlaceCases[] = {
    {"AboveAll", 200, 0, "Xabcdefghi"},
    {"BetweenTwo", 55, 5, "abcdeXfghi"},
    // The earlier run keeps its place on a tie.
    {"TiedGoesBelow", 50, 6, "abcdefXghi"},
    {"JustAboveTheLast", 11, 9, "abcdefghiX"},
    {"EqualToTheLastDoesNotEnter", 10, std::nullopt, "abcdefghij"},
    {"BelowTheLast", -20, std::nullopt, "abcdefghij"},
};

class FullList : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(FullList, AScoreTakesItsPlaceAndPushesOutTheLast)
{
    const PlaceCase &c = GetParam();
    HighScores scores = fullList();
    // Asked before add(), which changes the answer: once an "X" with 50 stands at place 6, another
    // 50 would get place 7.
    EXPECT_EQ(scores.placeFor(Mode::OnePlayer, c.score), c.place);
    EXPECT_EQ(scores.add(Mode::OnePlayer, entry("X", c.score)), c.place);
    EXPECT_EQ(names(scores, Mode::OnePlayer), QString::fromUtf8(c.namesAfter));
    EXPECT_TRUE(scores.entries(Mode::TwoPlayers).empty());
}

INSTANTIATE_TEST_SUITE_P(HighScores, FullList, ::testing::ValuesIn(kPlaceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Below the last place matters only when the list is full: here -100 enters at place 0, and 40
// then takes that place and moves it down.
TEST(HighScores, AListWithRoomTakesEveryScoreEvenANegativeOne)
{
    HighScores scores;
    EXPECT_EQ(scores.add(Mode::TwoPlayers, entry("grau", -100, 1)), 0);
    EXPECT_EQ(scores.add(Mode::TwoPlayers, entry("schwarz", 40, 1)), 0);
    EXPECT_EQ(names(scores, Mode::TwoPlayers), QStringLiteral("schwarzgrau"));
}

// Settings folder and data folder in a temporary place, never the user's.
class HighScoreFileTest : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("bestenliste.json")); }

    // The file is closed, and its bytes written out, when it goes out of scope, so a load() right
    // after the call sees them.
    void writeFile(const QByteArray &bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Sorted by name, so that tests can compare the whole folder and notice a leftover file as
    // well as a lacking one.
    QStringList filesInFolder() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
};

TEST_F(HighScoreFileTest, AFullListComesBackAsItWasWritten)
{
    HighScores scores = fullList();
    // Letters and quotation marks outside ASCII, and a score below zero, have to survive the trip
    // through the file as well.
    scores.add(Mode::TwoPlayers, entry("Zoë „die Schnelle“", -30, 2));
    HighScoreFile file(path());
    ASSERT_EQ(file.save(scores), std::nullopt);

    const HighScoreFile::Loaded loaded = HighScoreFile(path()).load();
    EXPECT_EQ(loaded.scores, scores);
    EXPECT_TRUE(loaded.message.isEmpty());
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("bestenliste.json")});
}

// A run continued past level 1 keeps its start level; a run from level 1 is
// written as before, so a table read by an older program is the same, and
// an older table reads as runs from level 1.
TEST_F(HighScoreFileTest, AContinuedRunKeepsItsStartLevelAndOlderTablesStillRead)
{
    HighScores scores;
    HighScores::Entry continued = entry("weiter", 200, 2);
    continued.firstLevel = 4;
    scores.add(Mode::OnePlayer, continued);
    scores.add(Mode::OnePlayer, entry("von vorn", 100, 5));
    const QByteArray json = scores.toJson();
    // Two runs are in the table but the key appears once: the run from level 1 is written without
    // it.
    EXPECT_EQ(json.count("abLevel"), 1) << json.toStdString();
    EXPECT_EQ(HighScores::fromJson(json), scores);
    EXPECT_TRUE(highScoreHtml(scores).contains(QStringLiteral(">2 ab Level 4<")));

    const QByteArray older = R"({"version":1,"einSpieler":[{"name":"alt","punkte":10,"level":5,"datum":"2026-01-01"}],)"
                             R"("zweiSpieler":[]})";
    const std::optional<HighScores> read = HighScores::fromJson(older);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entries(Mode::OnePlayer).front().firstLevel, 1);
    // A start level below 1, one given as text and one that is not whole: each makes the entire
    // table unreadable instead of falling back to level 1.
    for (const char *bad : {"0", "\"3\"", "2.5"}) {
        // A fresh copy for each value, since replace() changes it in place. For "0" the entry then
        // reads "level":5,"abLevel":0.
        QByteArray damaged = older;
        damaged.replace(R"("level":5)", QByteArray(R"("level":5,"abLevel":)") + bad);
        EXPECT_FALSE(HighScores::fromJson(damaged)) << damaged.toStdString();
    }
}

TEST_F(HighScoreFileTest, NoFileIsAnEmptyListWithoutAMessage)
{
    const HighScoreFile::Loaded loaded = HighScoreFile(path()).load();
    EXPECT_EQ(loaded.scores, HighScores{});
    EXPECT_TRUE(loaded.message.isEmpty());
}

// Eleven valid entries, one more than the list has places. Their scores are equal, so the order
// cannot be what gets the table refused.
const QByteArray kEleven = [] {
    QByteArray list = "[";
    for (int i = 0; i < 11; ++i)
        list += QByteArray(i ? "," : "") + R"({"name":"a","punkte":1,"level":1,"datum":"2026-01-01"})";
    return R"({"version":1,"einSpieler":)" + list + R"(],"zweiSpieler":[]})";
}();

// Whatever is wrong with the file, it is set aside whole under a free name,
// the player is told both names, and a fresh list begins.
TEST_F(HighScoreFileTest, ADamagedFileIsSetAsideAndAFreshListBegun)
{
    // Besides broken JSON there are well-formed tables that break a single rule, such as an
    // unknown version, a date that is none, or a score of 5 listed below a score of 1. The run of
    // blanks is one byte over the size limit.
    const QByteArray damaged[] = {
        "{\"version\":1,\"einSpieler\":[{\"name\":\"a\",\"punkte\":",
        "",
        "[1, 2, 3]",
        R"({"version":7,"einSpieler":[],"zweiSpieler":[]})",
        R"({"version":1,"einSpieler":[{"name":"a","punkte":"viel","level":1,"datum":"2026-01-01"}],"zweiSpieler":[]})",
        R"({"version":1,"einSpieler":[{"name":"a","punkte":1,"level":1,"datum":"gestern"}],"zweiSpieler":[]})",
        R"({"version":1,"einSpieler":[{"name":"a","punkte":1,"level":1,"datum":"2026-01-01"},)"
        R"({"name":"b","punkte":5,"level":1,"datum":"2026-01-01"}],"zweiSpieler":[]})",
        kEleven,
        QByteArray(HighScoreFile::kMaxFileSize + 1, ' '),
        // Beyond what a score can be: asked before it is converted.
        R"({"version":1,"einSpieler":[{"name":"a","punkte":1e30,"level":1,"datum":"2026-01-01"}],"zweiSpieler":[]})",
        R"({"version":1,"einSpieler":[{"name":"a","punkte":1,"level":-1e300,"datum":"2026-01-01"}],"zweiSpieler":[]})",
    };
    for (const QByteArray &bytes : damaged) {
        // The file set aside in the previous round has to go, or this round's would get a numbered
        // name and the checks below would fail.
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        writeFile(bytes);

        HighScoreFile file(path());
        const HighScoreFile::Loaded loaded = file.load();
        // Only the first 80 bytes are printed, as one of the cases is as long as the size limit.
        EXPECT_EQ(loaded.scores, HighScores{}) << bytes.left(80).toStdString();
        EXPECT_TRUE(loaded.message.contains(QStringLiteral("bestenliste.json.beschaedigt"))) << loaded.message.toStdString();
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("bestenliste.json.beschaedigt")});
        QFile aside(path() + QStringLiteral(".beschaedigt"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes);
        // The fresh list is saved beside the damaged one.
        EXPECT_EQ(file.save(fullList()), std::nullopt);
    }
}

TEST_F(HighScoreFileTest, AnOlderDamagedFileIsNotReplaced)
{
    writeFile("alt");
    // Called for its effect alone: it sets "alt" aside and so takes the first free name before
    // "neu" arrives.
    HighScoreFile(path()).load();
    writeFile("neu");
    const HighScoreFile::Loaded loaded = HighScoreFile(path()).load();
    EXPECT_TRUE(loaded.message.contains(QStringLiteral(".beschaedigt-2"))) << loaded.message.toStdString();
    EXPECT_EQ(filesInFolder(),
              (QStringList{QStringLiteral("bestenliste.json.beschaedigt"), QStringLiteral("bestenliste.json.beschaedigt-2")}));
}

// A save that fails part way, as on a full disk, keeps the old table whole.
TEST_F(HighScoreFileTest, AFullDiskKeepsTheOldTableAndSaysSo)
{
    HighScores old;
    old.add(Mode::OnePlayer, entry("a", 10));
    ASSERT_EQ(HighScoreFile(path()).save(old), std::nullopt);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed here so that the same QFile can be opened again after the failed save.
    file.close();
    // The old table has to lie under the limit and the full one over it: ten entries of some 50
    // bytes each pass 300, so the save breaks off part way.
    ASSERT_LT(before.size(), 300);

    std::optional<QString> error;
    {
        // The block confines the limit to this one save; the reading and checking below run
        // without it.
        FullDisk full(300);
        error = HighScoreFile(path()).save(fullList());
    }
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("Bestenliste"))) << error->toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(HighScoreFile(path()).load().scores, old);
}

TEST_F(HighScoreFileTest, APipeIsSetAsideWithoutWaiting)
{
    const Fifo fifo(path());
    ASSERT_TRUE(fifo.made());
    HighScoreFile::Loaded loaded;
    // Opening a pipe to read normally waits for a writer, so load() has to notice what it is
    // before opening it. The result comes out through the captured variable.
    ASSERT_TRUE(fifo.returns([&] { loaded = HighScoreFile(path()).load(); }));
    EXPECT_EQ(loaded.scores, HighScores{});
    EXPECT_TRUE(loaded.message.contains(QStringLiteral("beiseitegelegt"))) << loaded.message.toStdString();
}

// The table once kept under "Valdorien" moves to the data folder once, and
// never over a table that is there already.
TEST_F(HighScoreFileTest, AFormerTableMovesOnceAndNeverOverANewOne)
{
    const QString former = dir.filePath(QStringLiteral("Valdorien/bestenliste.json"));
    const QString moved = dir.filePath(QStringLiteral("Zoppel/bestenliste.json"));
    // Only the former folder is made. The one for the new table does not exist yet, so the move
    // has to create it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Valdorien")));
    ASSERT_EQ(HighScoreFile(former).save(fullList()), std::nullopt);

    HighScoreFile::moveFormerTable(former, moved);
    EXPECT_EQ(HighScoreFile(moved).load().scores, fullList());
    EXPECT_FALSE(QFile::exists(former));

    // Differs from the table already moved, so that an overwrite by the second move would show in
    // either file.
    HighScores other;
    other.add(Mode::TwoPlayers, entry("b", 5));
    ASSERT_EQ(HighScoreFile(former).save(other), std::nullopt);
    HighScoreFile::moveFormerTable(former, moved);
    EXPECT_EQ(HighScoreFile(moved).load().scores, fullList());
    EXPECT_EQ(HighScoreFile(former).load().scores, other);
}

TEST_F(HighScoreFileTest, AFolderThatCannotBeMadeIsAMessageNotALoss)
{
    // A regular file now stands where the folder would have to be, so creating the folder fails
    // whatever rights the test runs with.
    writeFile("{}");
    const QString inside = path() + QStringLiteral("/bestenliste.json");
    const std::optional<QString> error = HighScoreFile(inside).save(fullList());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("Bestenliste"))) << error->toStdString();
}

} // namespace
