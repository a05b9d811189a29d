#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

#include <functional>
#include <span>
#include <vector>

namespace toolkit {
class ImageList;
}

namespace playfield {

// One sprite of a frame: an index into the sprite set at a pixel position.
// An index that shows nothing (no image, or a blank one) is stored as -1.
struct SpritePlace {
    int index = -1;
    QPoint at;
    bool operator==(const SpritePlace &) const = default;
};

// Draws the part `part` of the level's background (level pixels) into
// `picture` with its top-left corner at `at`, opaque.
using BackgroundSource = std::function<void(QImage &picture, const QRect &part, QPoint at)>;

// What a frame shows, bottom to top: the background on white, the figures in
// their order, then the points in theirs.
struct FrameScene {
    QImage background;
    const toolkit::ImageList *sprites = nullptr;
    std::span<const SpritePlace> figures;
    std::span<const SpritePlace> points;
    // The background is a part of the same level picture as the one before,
    // maybe another part: a frame moved to it changes where sprites changed.
    bool sameLevel = false;
    // Given, the frame draws its background from here instead of taking
    // `background`, and composes each square only as it is needed: where
    // it changed, or where `prepare` asks for it.
    const BackgroundSource *backgroundSource = nullptr;
};

// The playfield's frame, kept from one tick to the next. Each `show` brings it
// up to a scene by recomposing only the 20 × 20 squares whose sprites changed,
// and says which part changed so the widget updates just that. The result is
// always the frame a composition from nothing would give; with a background
// source, wherever it was prepared since the frame last moved on.
class KeptFrame
{
public:
    static constexpr int kSquare = 20;

    // Brings the frame up to `scene` at `size`; returns the part that changed.
    // The frame shows the part of the level from `origin` on: the background
    // is that part's picture, the sprites stand where the level has them. A
    // frame moved to another origin of the same level is composed whole, but
    // what changed, as seen on the level, is only where sprites changed.
    QRegion show(const FrameScene &scene, QSize size, QPoint origin = QPoint());
    // The next `show` composes everything anew.
    void forget();
    // Lets go of the frame and every picture taken from the scene.
    void release();
    // With a background source: composes the squares of `part` not composed
    // yet, so that the image is the frame there.
    void prepare(const QRect &part);
    // The frame resized to `size` for writing over it: what fits stays, new
    // parts get `fill`. Null for an empty size. The next `show` starts anew.
    QImage &canvas(QSize size, const QColor &fill);

    const QImage &image() const { return m_frame; }
    // The frame as a sharp picture for the fractional screen factor `factor`
    // (a quarter step above one), its pixel ratio: `part` (frame pixels) is
    // prepared and made sharp. It is kept like the frame: a square is made
    // sharp anew only after it changed.
    const QImage &sharp(const QRect &part, qreal factor);

    // The visible columns of one row of a sprite, and whether all are opaque.
    struct RowSpan {
        int from = 0;
        int to = -1;
        bool opaque = false;
    };
    // A premultiplied sprite's pixels as the frame blends them.
    struct SpriteBits {
        const uchar *bits = nullptr;
        qsizetype stride = 0;
        std::vector<RowSpan> rows;
    };

private:
    // The sprite set's images as the frame uses them, taken once per whole composition.
    struct Sprite {
        QImage image;
        SpriteBits bits; // empty for a sprite QPainter draws
        QSize size;
    };
    // Nothing for an index that shows nothing.
    const Sprite *sprite(int index) const;

    struct Kept {
        std::vector<SpritePlace> figures;
        std::vector<SpritePlace> points;
    };

    void takeScene(const FrameScene &scene, QPoint origin);
    bool sameFoundation(const FrameScene &scene, QSize size) const;
    bool pointsMoved() const;
    QRegion composeWhole(const FrameScene &scene, QSize size);
    QRegion composeChanged();
    bool mayMoveOn(const FrameScene &scene) const;
    QRegion spritesMoved(QPoint shift);
    void indexPoints();
    void takeSprites();
    void markChanged(const std::vector<SpritePlace> &before, const std::vector<SpritePlace> &after);
    // Marks the squares that the sprite at `place` covers.
    void mark(const SpritePlace &place);
    // The marked squares as a region, recomposed first when `recomposing`; the marks are cleared.
    QRegion markedSquares(bool recomposing);
    void recompose(int square);
    void drawBackground(const QRect &squares);
    void placeFigures();
    QRect squareArea(int square) const;
    // The frame's pixels of a rectangle of squares (in squares).
    QRect squaresArea(const QRect &squares) const;
    void draw(const SpritePlace &place, const QRect &clip);
    void paint(const Sprite &sprite, QPoint at, const QRect &area);

    QImage m_frame;
    std::vector<Sprite> m_spriteImages;
    // The background flattened on white at the frame's size: the source of every square.
    QImage m_base;
    qint64 m_backgroundKey = -1;
    QPoint m_origin;
    const toolkit::ImageList *m_sprites = nullptr;
    int m_spritesRevision = -1;
    bool m_spritesTaken = false;
    QSize m_spriteExtent;
    bool m_whole = true;
    // Composing on demand: the background's source, and which squares have
    // their background drawn and which are composed.
    BackgroundSource m_source;
    std::vector<char> m_backgroundDrawn;
    std::vector<char> m_composed;
    // The frame made sharp, and which of its squares are so since they last changed.
    QImage m_sharp;
    std::vector<char> m_sharpDone;

    Kept m_shown; // what the frame shows now
    Kept m_next;  // the scene being brought in
    // The scene's points as last taken, and how: whether m_shown's are still theirs.
    struct Taken {
        bool valid = false;
        QPoint origin;
        const toolkit::ImageList *sprites = nullptr;
        int revision = -1;
        std::vector<SpritePlace> points;
    };
    Taken m_taken;
    bool m_pointsKept = false; // the scene's points are those shown

    // Squares of the frame, row by row; points listed per square (offsets into m_pointsBySquare).
    int m_squareColumns = 0;
    int m_squareRows = 0;
    std::vector<int> m_pointsFrom;
    std::vector<int> m_pointsBySquare;
    std::vector<char> m_marked;
    std::vector<int> m_changed;
    std::vector<QRect> m_figureAreas;
    std::vector<QRect> m_runs; // the changed part, row by row
    std::vector<int> m_pointsToDraw;
};

} // namespace playfield
