// The collection chooser lists a collection's levels at once and draws their
// pictures beside the window, each filling its entry as it comes.
#include "collectionchooser.h"
#include "imagesets.h"
#include "levelcollection.h"
#include "tempfolder.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ChooserPictures : public ::testing::Test, protected TempFolder
{
protected:
    // A collection "NAME" of `count` small levels in the folder NAME, the
    // level `broken` (from 1, 0 for none) one too wide to be drawn.
    LevelCollection collection(const QString &name, int count, int broken = 0)
    {
        QStringList order;
        for (int number = 1; number <= count; ++number) {
            const QString file = QStringLiteral("%1.lei").arg(number, 4, 10, QLatin1Char('0'));
            order << file;
            write(name + QLatin1Char('/') + file,
                  number == broken ? QByteArray(201, '1') + "\r\n" : QByteArray("11111\r\n1S_01\r\n11111\r\n"));
        }
        write(name + QStringLiteral("/sammlung.ini"), "Name=" + name.toUtf8() + "\nReihenfolge=" + order.join(", ").toUtf8() + "\n");
        return *collections::read(path(name));
    }
    static bool allDrawn(const QListWidget &levels)
    {
        for (int row = 0; row < levels.count(); ++row)
            if (levels.item(row)->icon().isNull() && !levels.item(row)->text().endsWith(QStringLiteral("(nicht lesbar)")))
                return false;
        return true;
    }
};

TEST_F(ChooserPictures, ALongCollectionIsListedAtOnceAndItsPicturesFollow)
{
    CollectionChooser chooser({collection(QStringLiteral("lang"), 400, 7)}, imagesets::tileSet(),
                              [](const LevelCollection &) { return std::nullopt; });
    QListWidget &levels = *chooser.levelList();
    ASSERT_EQ(levels.count(), 400) << "every level is listed before its picture is drawn";
    EXPECT_EQ(levels.item(0)->text(), QStringLiteral("1. 0001"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return allDrawn(levels); }, 60000));
    EXPECT_FALSE(levels.item(0)->icon().isNull());
    EXPECT_EQ(levels.item(6)->text(), QStringLiteral("7. 0007 (nicht lesbar)"));
    EXPECT_TRUE(levels.item(6)->icon().isNull());
}

TEST_F(ChooserPictures, ChoosingAnotherCollectionDropsThePicturesOfTheFirst)
{
    CollectionChooser chooser({collection(QStringLiteral("a-lang"), 400), collection(QStringLiteral("b-kurz"), 3, 2)},
                              imagesets::tileSet(), [](const LevelCollection &) { return std::nullopt; });
    chooser.collectionList()->setCurrentRow(1);
    QListWidget &levels = *chooser.levelList();
    // What the first collection's drawing sent before it was dropped never
    // reaches the second's list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return allDrawn(levels); }, 60000));
    ASSERT_EQ(levels.count(), 3);
    EXPECT_EQ(levels.item(0)->text(), QStringLiteral("1. 0001"));
    EXPECT_EQ(levels.item(1)->text(), QStringLiteral("2. 0002 (nicht lesbar)"));
    EXPECT_EQ(levels.item(2)->text(), QStringLiteral("3. 0003"));
}

} // namespace
