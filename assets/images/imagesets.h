#pragma once

#include <QImage>
#include <QList>

// The pictures both programs draw: the maze tiles, the figure sprites, the
// small icons and glyphs and the title picture, compiled into the library.
// Every image is ARGB32_Premultiplied and its alpha is 0 or 255 only, so it
// behaves like a picture with a 1-bit mask when drawn.
namespace imagesets {

// 20 x 20 maze tiles addressed by the level digit 0..7, all opaque.
QList<QImage> tileSet();

// 24 sprites of 20 x 20: mice, cats, cheese, blocks, levers, snake, ghost;
// 14 and 17 are fully transparent (an open block, a collected point).
QList<QImage> gameSpriteSet();

// 22 sprites: the game's set with marked variants at 11, 12, 14, 17 and the
// ghost's swayed frame at 21, so every figure can be told apart while editing.
QList<QImage> editorSpriteSet();

// 20 x 20 score icon: player 1 the black mouse, player 2 the grey mouse.
// A null image for any other player.
QImage playerIcon(int player);

// 18 x 18 glyph of the swap button: green circular arrows, or the grey and
// white look of a disabled button.
QImage swapGlyph(bool enabled);

// 25 x 25 enlarged copy of tile 0..7 for the editor's tile palette; a null
// image for any other tile.
QImage tilePalettePicture(int tile);

// The 800 x 500 title picture, opaque.
QImage titlePicture();

} // namespace imagesets
