/*
 * Fixes how bytes become lines and how lines become bytes again. A table of cases runs through the
 * parameterised LinesParse suite, and plain tests cover writing, access to cells and replacing a
 * line. Reading accepts CR, LF and CR LF in any mixture, while writing uses CR LF alone.
 */
#include "lines.h"

#include <gtest/gtest.h>

using toolkit::Lines;

namespace {

struct ParseCase {
    const char *name;
    QByteArray bytes;
    std::vector<QByteArray> lines;
    // "ab" and "ab\r\n" give the same lines; only this flag tells them apart when the text is
    // written back.
    bool endsWithBreak;
};

// A break ends a line and does not open another: "ab\r\n" is one line, while "ab\r\n\r\n" is "ab"
// and an empty one. CR directly before LF counts as one break, so "\r\r\n" makes two breaks, and
// so does "\n\r".
const ParseCase kParseCases[] = {
    {"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}, true},
    {"LoneCr", "ab\rcd\r", {"ab", "cd"}, true},
    {"LoneLf", "ab\ncd\n", {"ab", "cd"}, true},
    {"MixedBreaks", "a\r\nb\rc\nd", {"a", "b", "c", "d"}, false},
    {"NoFinalBreak", "ab\r\ncd", {"ab", "cd"}, false},
    {"TwoFinalBreaksGiveEmptyLastLine", "ab\r\n\r\n", {"ab", ""}, true},
    {"EmptyLineInside", "ab\r\n\r\ncd", {"ab", "", "cd"}, false},
    {"CrBeforeCrLf", "a\r\r\nb", {"a", "", "b"}, false},
    {"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}, false},
    {"EmptyText", "", {}, false},
    {"OnlyABreak", "\r\n", {""}, true},
    {"EightBitBytes", "\x80\xe4\xff\r\n\xa0", {"\x80\xe4\xff", "\xa0"}, false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class LinesParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LinesParse, SplitsAtEveryKindOfBreak)
{
    const ParseCase &c = GetParam();
    const Lines lines = Lines::fromBytes(c.bytes);
    EXPECT_EQ(lines.all(), c.lines);
    EXPECT_EQ(lines.endsWithBreak(), c.endsWithBreak);
}

// The case names become parts of test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Format, LinesParse, ::testing::ValuesIn(kParseCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LinesFormat, CrLfTextsRoundTripByteForByte)
{
    const QByteArray texts[] = {
        "11111\r\n1_S_1\r\n11111\r\n",
        "11111\r\n1_S_1\r\n11111",
        "ab\r\n\r\n",
        "\xfe\xff\x80\r\n\x7f\x81\r\n",
        "",
    };
    for (const QByteArray &text : texts)
        EXPECT_EQ(Lines::fromBytes(text).toBytes(), text) << text.toHex().constData();
}

TEST(LinesFormat, WritesEveryBreakAsCrLf)
{
    EXPECT_EQ(Lines::fromBytes("a\nb\rc").toBytes(), QByteArray("a\r\nb\r\nc"));
    EXPECT_EQ(Lines({"a", "b"}, true).toBytes(), QByteArray("a\r\nb\r\n"));
}

TEST(LinesAccess, CellsOutsideTheTextHoldNothing)
{
    const Lines lines({"123", "4"});
    // The width is that of the longest line, not of the first or last.
    EXPECT_EQ(lines.width(), 3);
    EXPECT_EQ(lines.cell(0, 2), '3');
    EXPECT_EQ(lines.cell(1, 0), '4');
    EXPECT_FALSE(lines.cell(1, 1)); // past the end of a short line
    EXPECT_FALSE(lines.cell(2, 0)); // below the last line
    EXPECT_FALSE(lines.cell(-1, 0));
    EXPECT_FALSE(lines.cell(0, -1));
    EXPECT_EQ(Lines().width(), 0);
}

TEST(LinesAccess, ReplacingALineOutsideTheTextChangesNothing)
{
    Lines lines({"ab", "cd"});
    lines.set(1, "xy");
    // With two lines, index 2 is the first one outside: the text must not grow to take it in.
    lines.set(2, "zz");
    lines.set(-1, "zz");
    EXPECT_EQ(lines.all(), (std::vector<QByteArray>{"ab", "xy"}));
    EXPECT_EQ(lines.at(5), QByteArray());
}

} // namespace
