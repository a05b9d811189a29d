/*
 * Runs one table of paths through the check for protected stock levels and through the completion
 * of names with ".lei"; no file is touched.
 */
#include "levelfiles.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char *path;
    bool stockLevel;
    const char *completed;
};

// Only the file's own name counts, from its last "." on, compared exactly.
const NameCase kNames[] = {
    {"/home/a/lev1.lev", true, "/home/a/lev1.lev"},
    {"/home/a/.lev", true, "/home/a/.lev"},
    {"/home/a/lev1.LEV", false, "/home/a/lev1.LEV"},
    {"/home/a/lev1.lev.lei", false, "/home/a/lev1.lev.lei"},
    {"/home/a/old.lev/maze", false, "/home/a/old.lev/maze.lei"},
    {"/home/a.b/maze", false, "/home/a.b/maze.lei"},
    {"maze", false, "maze.lei"},
    {"maze.", false, "maze."},
};

TEST(LevelFileNames, StockLevelsAndCompletion)
{
    // Both functions are tried on every path, so a protected name is also shown to stay
    // uncompleted. "maze." ends in a dot and counts as having an extension.
    for (const NameCase &c : kNames) {
        const QString path = QString::fromLatin1(c.path);
        EXPECT_EQ(levelfiles::isProtected(path), c.stockLevel) << c.path;
        EXPECT_EQ(levelfiles::withOwnExtension(path), QString::fromLatin1(c.completed)) << c.path;
    }
}

} // namespace
