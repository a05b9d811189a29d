/*
 * Pins the German texts the editor shows in its status bar and tooltips, word for word. The texts
 * come from plain functions that take a level, a cell, a tool or a number, so no window is needed
 * here. Names of characters are checked through the status text of a cell, through the palette
 * tooltips and across the whole cast of figures.
 */
#include "cast.h"
#include "cellnames.h"
#include "statustext.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// --- The cell under the pointer ------------------------------------------------

struct CellCase {
    const char *name;
    // Empty when the pointer is off the field, which gives an empty text.
    std::optional<QPoint> cell;
    QString expected;
};

// A few cells of a small level; the status bar counts from 1.
const toolkit::Lines kLevel({"1111111", "1S_U0W1", "1a\t", "1111111"});

const CellCase kCells[] = {
    {"TopLeftCountsFromOne", QPoint(0, 0), QStringLiteral("Spalte 1, Zeile 1: „1“ Wand")},
    {"Mouse", QPoint(1, 1), QStringLiteral("Spalte 2, Zeile 2: „S“ Maus schwarz")},
    {"Cheese", QPoint(2, 1), QStringLiteral("Spalte 3, Zeile 2: „_“ Käse")},
    {"Cat", QPoint(3, 1), QStringLiteral("Spalte 4, Zeile 2: „U“ Katze U")},
    {"Floor", QPoint(4, 1), QStringLiteral("Spalte 5, Zeile 2: „0“ Boden")},
    {"Lever", QPoint(5, 1), QStringLiteral("Spalte 6, Zeile 2: „W“ Hebel blau")},
    {"LastCell", QPoint(6, 3), QStringLiteral("Spalte 7, Zeile 4: „1“ Wand")},
    {"SmallLetter", QPoint(1, 2), QStringLiteral("Spalte 2, Zeile 3: „a“ Kleinbuchstabe, wie Boden")},
    {"TabIsNamedByItsByte", QPoint(2, 2), QStringLiteral("Spalte 3, Zeile 3: Byte 9 gehört nicht zu einem Level")},
    {"PastTheLineEnd", QPoint(4, 2), QStringLiteral("Spalte 5, Zeile 3: keine Zelle, die Zeile ist zu kurz")},
    {"OffTheField", std::nullopt, QString()},
};

class StatusCell : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(StatusCell, NamesPlaceCharacterAndMeaning)
{
    EXPECT_EQ(statustext::cell(kLevel, GetParam().cell), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(StatusText, StatusCell, ::testing::ValuesIn(kCells),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Tool, points, changes ---------------------------------------------------------

TEST(StatusText, ToolPointsAndChanges)
{
    EXPECT_EQ(statustext::tool(DrawingTool::Rectangle, '1'), QStringLiteral("Rechteck: Wand (1)"));
    EXPECT_EQ(statustext::tool(DrawingTool::Fill, '_'), QStringLiteral("Füllen: Käse (_)"));
    // Up to 1000 only the number of cheeses appears. Above that the text adds that 1000 of them
    // count.
    EXPECT_EQ(statustext::points(84), QStringLiteral("Käse: 84"));
    EXPECT_EQ(statustext::points(1000), QStringLiteral("Käse: 1000"));
    EXPECT_EQ(statustext::points(19600), QStringLiteral("Käse: 19600, davon zählen 1000"));
    EXPECT_EQ(statustext::modified(true), QStringLiteral("geändert"));
    EXPECT_TRUE(statustext::modified(false).isEmpty());
}

// --- Tooltips ---------------------------------------------------------------------

TEST(Tooltips, NameAndCharacterOfEveryPaletteEntry)
{
    const struct {
        char c;
        const char *expected;
    } cases[] = {
        {'W', "Hebel blau (W)"},   {'1', "Wand (1)"},         {'0', "Boden (0)"},
        {'7', "Weg (7)"},          {'_', "Käse (_)"},         {'S', "Maus schwarz (S)"},
        {'T', "Maus grau (T)"},    {'V', "Katze V (V)"},      {'X', "Tür blau, zu (X)"},
        {'B', "Tür gelb, offen (B)"}, {'C', "Schlange (C)"}, {'D', "Geist (D)"},
    };
    // The expected names hold umlauts as UTF-8 bytes, hence the conversion before comparing.
    for (const auto &c : cases)
        EXPECT_EQ(cellnames::tooltip(c.c), QString::fromUtf8(c.expected)) << c.c;
}

TEST(Tooltips, EveryFigureOfTheCastHasANameOfItsOwn)
{
    QStringList names;
    for (const cast::Figure &figure : cast::kFigures) {
        const QString name = cellnames::meaning(figure.letter);
        // A name starting with this word only says that the character is a letter, which is not
        // enough for a figure. Each name is looked up among the earlier ones before it joins them,
        // so two figures sharing a name fail.
        EXPECT_FALSE(name.startsWith(QStringLiteral("Buchstabe"))) << figure.letter;
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names << name;
    }
}

TEST(Tooltips, EveryToolNamesItsKey)
{
    // The letter in brackets is the tool's key; the rectangle also tells that Shift fills it.
    EXPECT_EQ(drawingToolTip(DrawingTool::Pen), QStringLiteral("Stift (B)"));
    EXPECT_EQ(drawingToolTip(DrawingTool::Rectangle), QStringLiteral("Rechteck (R, mit Umschalt gefüllt)"));
    EXPECT_EQ(drawingToolTip(DrawingTool::Line), QStringLiteral("Linie (L)"));
    EXPECT_EQ(drawingToolTip(DrawingTool::Fill), QStringLiteral("Füllen (F)"));
}

} // namespace
