/*
 * Runs the same four tests over the stock levels and over the levels of the collections. For each
 * test the fixture reads one level file and keeps it twice: as raw bytes, for line ends and letter
 * counts, and split into lines, for the levelcheck functions. The stock levels come from a fixed
 * table, the others from the collections' order files, so a level named in an order file is tested
 * without a change here.
 */
#include "collections.h"
#include "levelcheck.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A level shipped with the game: one of the ten stock levels, or one of a
// collection's, which must keep the same shape.
struct StockLevel {
    std::string file;
    bool twoPlayers;
    // The stock table leaves this out and gets the default; collectionLevels() sets it to the
    // collection's folder.
    QString folder = QStringLiteral(STOCK_LEVELS_DIR);
};

void PrintTo(const StockLevel &level, std::ostream *os)
{
    *os << level.file;
}

const StockLevel kStockLevels[] = {
    {"ein1.lev", false}, {"ein2.lev", false}, {"ein3.lev", false}, {"ein4.lev", false}, {"ein5.lev", false},
    {"lev1.lev", true},  {"lev2.lev", true},  {"lev3.lev", true},  {"lev4.lev", true},  {"lev5.lev", true},
};

class StockLevelTest : public ::testing::TestWithParam<StockLevel>
{
protected:
    void SetUp() override
    {
        QFile file(GetParam().folder + QLatin1Char('/') + QString::fromStdString(GetParam().file));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so a missing file
        // is not also reported as an empty level.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file;
        bytes = file.readAll();
        level = toolkit::Lines::fromBytes(bytes);
    }

    int count(char c) const { return int(bytes.count(c)); }

    QByteArray bytes;
    toolkit::Lines level;
};

TEST_P(StockLevelTest, HasTheStandardShapeClosedByWalls)
{
    EXPECT_EQ(level.count(), 26);
    for (int r = 0; r < level.count(); ++r)
        EXPECT_EQ(level.at(r).size(), 35) << "line " << r;
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 26) << "every line ends in CR LF";
    // Each gap is a failure of its own, so one run names them all; columns and lines count from
    // zero here.
    for (const levelcheck::Cell &gap : levelcheck::gapsInBorder(level))
        ADD_FAILURE() << "gap in the border at column " << gap.column << ", line " << gap.line;
    for (char c : bytes)
        EXPECT_TRUE(QByteArray("01234567_\r\nSTUVWXYZABCD").contains(c)) << "unexpected byte " << int(c);
}

TEST_P(StockLevelTest, CarriesTheStartLettersOfItsMode)
{
    EXPECT_EQ(count('S'), 1);
    EXPECT_EQ(count('T'), GetParam().twoPlayers ? 1 : 0);
    for (char letter : QByteArray("UVWXYZABCD"))
        EXPECT_LE(count(letter), 1) << letter;
    // Either door of a colour calls for its lever: a level with "Y" but no "W" fails here.
    if (count('X') || count('Y')) {
        EXPECT_EQ(count('W'), 1) << "blue doors need the blue lever";
    }
    if (count('A') || count('B')) {
        EXPECT_EQ(count('Z'), 1) << "yellow doors need the yellow lever";
    }
    EXPECT_GT(count('_'), 0);
}

TEST_P(StockLevelTest, EveryPointCanBeCollectedByPlayerOne)
{
    const std::vector<levelcheck::Cell> missed = levelcheck::unreachablePoints(level);
    if (!missed.empty()) {
        FAIL() << "the first point player 1 cannot reach is at column " << missed.front().column
               << ", line " << missed.front().line << " (" << missed.size() << " in all)";
    }
}

TEST_P(StockLevelTest, PassesTheLevelChecksWithoutHints)
{
    for (const QString &problem : levelcheck::problems(level))
        ADD_FAILURE() << problem.toStdString();
    // Stricter than problems() alone: a gap in the border is merely a hint, but a shipped level
    // may not have one.
    for (const QString &hint : levelcheck::hints(level))
        ADD_FAILURE() << hint.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Stock, StockLevelTest, ::testing::ValuesIn(kStockLevels),
                         [](const auto &info) {
                             // Test names may not contain a dot, so "ein1.lev" becomes "ein1".
                             return QByteArray::fromStdString(info.param.file).replace(".lev", "").toStdString();
                         });

std::vector<StockLevel> collectionLevels()
{
    std::vector<StockLevel> levels;
    // The order file decides: a file it names but the folder lacks fails in SetUp, and a file it
    // leaves out gets no test.
    for (const collections::Level &level : collections::allLevels())
        levels.push_back({level.file, level.twoPlayers,
                          collections::folderOf(QString::fromStdString(level.collection)).path()});
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Collection, StockLevelTest, ::testing::ValuesIn(collectionLevels()),
                         [](const auto &info) {
                             // The collection's name is the last part of the folder path. It keeps
                             // test names apart when two collections use the same file name.
                             const std::string collection = QFileInfo(info.param.folder).fileName().toStdString();
                             return collections::testName({collection, info.param.file, info.param.twoPlayers});
                         });

} // namespace
