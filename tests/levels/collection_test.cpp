// The order file of each shipped collection: it names the collection, says
// for how many players it is, and lists exactly the level files of its
// folder. The levels themselves get the stock levels' checks
// (stocklevels_test.cpp).
#include "collections.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

class CollectionOrder : public ::testing::TestWithParam<std::string>
{
protected:
    QString collection() const { return QString::fromStdString(GetParam()); }
};

TEST_P(CollectionOrder, NamesItselfAndItsPlayers)
{
    const QSettings orderFile = collections::orderFileOf(collection());
    EXPECT_EQ(orderFile.status(), QSettings::NoError);
    // A comma outside quotes would make either a list, which reads as no text.
    EXPECT_FALSE(orderFile.value(QStringLiteral("Name")).toString().isEmpty());
    EXPECT_FALSE(orderFile.value(QStringLiteral("Beschreibung")).toString().isEmpty());
    const int players = orderFile.value(QStringLiteral("Spieler")).toInt();
    EXPECT_TRUE(players == 1 || players == 2) << players;
}

TEST_P(CollectionOrder, ListsExactlyTheLevelFilesOfItsFolder)
{
    const QStringList order = collections::order(collections::orderFileOf(collection()));
    EXPECT_EQ(QSet<QString>(order.begin(), order.end()).size(), order.size()) << "a level listed twice";
    QStringList listed = order;
    listed.sort();
    const QStringList files = collections::folderOf(collection())
                                  .entryList({QStringLiteral("*.lei"), QStringLiteral("*.lev")}, QDir::Files, QDir::Name);
    EXPECT_FALSE(files.isEmpty());
    EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(), files.join(QLatin1Char(' ')).toStdString());
}

// The panel names the level played by its title, from the group "Titel".
TEST_P(CollectionOrder, TitlesEveryLevel)
{
    const QSettings orderFile = collections::orderFileOf(collection());
    for (const QString &file : collections::order(orderFile))
        EXPECT_FALSE(orderFile.value(QStringLiteral("Titel/") + file).toString().trimmed().isEmpty()) << file.toStdString();
}

std::vector<std::string> collectionNames()
{
    std::vector<std::string> names;
    for (const QString &name : collections::names())
        names.push_back(name.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Shipped, CollectionOrder, ::testing::ValuesIn(collectionNames()),
                         [](const auto &info) { return info.param; });

} // namespace
