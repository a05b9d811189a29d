#pragma once

#include <algorithm>
#include <array>

// Which picture file sits at which index of each set.  Sets share files
// wherever their images agree; a right-facing mouse and the ghost's third
// frame are stored once and mirrored when the set is built.
namespace imagesets::manifest {

struct Source {
    const char *file;   // below the resource prefix :/images/
    bool mirrored = false;
};

inline constexpr std::array<const char *, 8> kTiles = {
    "tiles/tile_0_floor.xpm",
    "tiles/tile_1_wall_red.xpm",
    "tiles/tile_2_wall_blue.xpm",
    "tiles/tile_3_wall_blue_round_top_right.xpm",
    "tiles/tile_4_wall_blue_round_bottom_right.xpm",
    "tiles/tile_5_wall_blue_round_bottom_left.xpm",
    "tiles/tile_6_wall_blue_round_top_left.xpm",
    "tiles/tile_7_path_cross.xpm",
};

inline constexpr const char *kBlackMouse1 = "sprites/mouse_black_left_1.xpm";
inline constexpr const char *kBlackMouse2 = "sprites/mouse_black_left_2.xpm";
inline constexpr const char *kBlackMouse3 = "sprites/mouse_black_left_3.xpm";
inline constexpr const char *kGreyMouse1 = "sprites/mouse_grey_left_1.xpm";
inline constexpr const char *kGreyMouse2 = "sprites/mouse_grey_left_2.xpm";
inline constexpr const char *kGreyMouse3 = "sprites/mouse_grey_left_3.xpm";
inline constexpr const char *kEmpty = "sprites/empty.xpm";

inline constexpr std::array<Source, 24> kGameSprites = {{
    {kBlackMouse1},
    {kBlackMouse2},
    {kBlackMouse3},
    {kBlackMouse1, true},
    {kBlackMouse2, true},
    {kBlackMouse3, true},
    {kGreyMouse1},
    {kGreyMouse2},
    {kGreyMouse3},
    {kGreyMouse1, true},
    {kGreyMouse2, true},
    {kGreyMouse3, true},
    {"sprites/cat_grey.xpm"},
    {"sprites/cheese.xpm"},
    {kEmpty},
    {"sprites/block_blue.xpm"},
    {"sprites/lever_blue.xpm"},
    {kEmpty},
    {"sprites/block_yellow.xpm"},
    {"sprites/lever_yellow.xpm"},
    {"sprites/snake_green.xpm"},
    {"sprites/ghost_1.xpm"},
    {"sprites/ghost_2.xpm"},
    // The third frame sways to the other side: the second one mirrored.
    {"sprites/ghost_2.xpm", true},
}};

// The editor's set is the game's first 22 images with marked variants where
// the game's image would not tell figures apart on the editing grid: the two
// cats get numbers, the open blocks (invisible in the game) a "U", and the
// ghost shows its swayed frame.
inline constexpr int kEditorSpriteCount = 22;

struct Replacement {
    int index;
    Source source;
};

inline constexpr std::array<Replacement, 5> kEditorReplacements = {{
    {11, {"sprites/cat_grey_marked_1.xpm"}},
    {12, {"sprites/cat_grey_marked_2.xpm"}},
    {14, {"sprites/block_blue_marked_u.xpm"}},
    {17, {"sprites/block_yellow_marked_u.xpm"}},
    {21, {"sprites/ghost_2.xpm"}},
}};
static_assert(std::ranges::all_of(kEditorReplacements, [](const Replacement &r) {
    return r.index >= 0 && r.index < kEditorSpriteCount;
}));

// The score icons are the mice as they run on the field, facing left.
inline constexpr std::array<const char *, 2> kPlayerIcons = {kBlackMouse1, kGreyMouse1};

inline constexpr const char *kSwapGlyph = "glyphs/swap_arrows.xpm";
inline constexpr const char *kSwapGlyphDisabled = "glyphs/swap_arrows_disabled.xpm";
inline constexpr const char *kTitlePicture = "title/title.png";

} // namespace imagesets::manifest
