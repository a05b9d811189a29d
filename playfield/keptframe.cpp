#include "keptframe.h"

#include "imagelist.h"
#include "sharpimage.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <type_traits>

namespace playfield {

namespace {

// x × a / 255 for the four bytes of x at once, rounded as QPainter rounds, so
// a frame blended here equals one QPainter would draw.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return quint32(t) | quint32(t >> 24);
}

// Draws the part `area` of a premultiplied sprite placed at `at` onto an
// opaque frame, source over destination. Each row only over the sprite's
// visible span in it; a span with no see-through pixel is copied as it is.
void blend(uchar *frame, qsizetype frameStride, const KeptFrame::SpriteBits &s, QPoint at, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const KeptFrame::RowSpan &span = s.rows[size_t(y - at.y())];
        const int from = std::max(area.left(), at.x() + span.from);
        const int to = std::min(area.right(), at.x() + span.to);
        if (from > to)
            continue;
        const auto *src = reinterpret_cast<const quint32 *>(s.bits + (y - at.y()) * s.stride) + (from - at.x());
        auto *dst = reinterpret_cast<quint32 *>(frame + y * frameStride) + from;
        const int width = to - from + 1;
        if (span.opaque) {
            std::memcpy(dst, src, size_t(width) * sizeof(quint32));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const quint32 p = src[x];
            const quint32 alpha = p >> 24;
            if (alpha == 255)
                dst[x] = p;
            else if (alpha != 0)
                dst[x] = p + byteMul(dst[x], 255 - alpha);
        }
    }
}

// Where each row of a premultiplied image shows anything, and whether all of
// that is opaque.
std::vector<KeptFrame::RowSpan> rowSpans(const QImage &image)
{
    std::vector<KeptFrame::RowSpan> rows(size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        KeptFrame::RowSpan &span = rows[size_t(y)];
        span = {image.width(), -1, true};
        for (int x = 0; x < image.width(); ++x) {
            const quint32 alpha = line[x] >> 24;
            if (alpha == 0)
                continue;
            span.from = std::min(span.from, x);
            span.to = x;
        }
        for (int x = span.from; x <= span.to; ++x)
            span.opaque = span.opaque && (line[x] >> 24) == 255;
    }
    return rows;
}

void copyArea(uchar *frame, const QImage &base, const QRect &area)
{
    const qsizetype stride = base.bytesPerLine();
    const size_t bytes = size_t(area.width()) * sizeof(quint32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const qsizetype offset = y * stride + area.left() * qsizetype(sizeof(quint32));
        std::memcpy(frame + offset, base.constBits() + offset, bytes);
    }
}

// The background as the frame shows it: on white, at the frame's size. A
// picture that already is exactly that is shared, not copied.
QImage flattened(const QImage &background, QSize size)
{
    if (background.format() == QImage::Format_RGB32 && background.size() == size)
        return background;
    QImage base(size, QImage::Format_RGB32);
    if (base.isNull())
        return base;
    base.fill(Qt::white);
    if (!background.isNull()) {
        QPainter painter(&base);
        painter.drawImage(0, 0, background);
    }
    return base;
}

// The part of `bounds` that an image of `size` placed at `at` covers. Figures
// can stand anywhere a 32-bit position allows, so this is reckoned in 64 bits.
QRect covered(QPoint at, QSize size, const QRect &bounds)
{
    const qint64 left = std::max<qint64>(at.x(), bounds.left());
    const qint64 top = std::max<qint64>(at.y(), bounds.top());
    const qint64 right = std::min<qint64>(qint64(at.x()) + size.width() - 1, bounds.right());
    const qint64 bottom = std::min<qint64>(qint64(at.y()) + size.height() - 1, bounds.bottom());
    if (left > right || top > bottom)
        return {};
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

// `at` moved back by `by`; a place far off stays far off, without overflowing.
QPoint shifted(QPoint at, QPoint by)
{
    auto one = [](int value, int by) {
        return int(std::clamp<qint64>(qint64(value) - by, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
    };
    return QPoint(one(at.x(), by.x()), one(at.y(), by.y()));
}

// Compared byte for byte: a large level's hundreds of points are compared on every tick.
static_assert(std::has_unique_object_representations_v<SpritePlace>);
bool samePlaces(std::span<const SpritePlace> a, const std::vector<SpritePlace> &b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

} // namespace

void KeptFrame::forget()
{
    m_whole = true;
    m_sharpDone.clear();
}

void KeptFrame::release()
{
    m_frame = QImage();
    m_base = QImage();
    m_spriteImages.clear();
    m_sprites = nullptr;
    m_spritesTaken = false;
    m_backgroundKey = -1;
    m_whole = true;
    for (auto *list : {&m_pointsFrom, &m_pointsBySquare, &m_changed})
        std::vector<int>().swap(*list);
    std::vector<char>().swap(m_marked);
    m_shown = {};
    m_next = {};
    m_taken = {};
    m_source = {};
    std::vector<char>().swap(m_backgroundDrawn);
    std::vector<char>().swap(m_composed);
    m_sharp = QImage();
    std::vector<char>().swap(m_sharpDone);
}

QImage &KeptFrame::canvas(QSize size, const QColor &fill)
{
    m_whole = true;
    m_sharpDone.clear();
    // The next frame is composed whole from the background then. A background
    // taken from the scene is let go now, so the builder can draw the next
    // maze into the same memory; one drawn from a source is ours and is
    // drawn into again.
    if (!m_source)
        m_base = QImage();
    if (size.isEmpty()) {
        m_frame = QImage();
        return m_frame;
    }
    if (m_frame.size() != size) {
        QImage larger(size, QImage::Format_RGB32);
        larger.fill(fill);
        if (!m_frame.isNull() && !larger.isNull()) {
            QPainter painter(&larger);
            painter.drawImage(0, 0, m_frame);
        }
        m_frame = larger;
    }
    return m_frame;
}

QRegion KeptFrame::show(const FrameScene &scene, QSize size, QPoint origin)
{
    const bool movingOn = origin != m_origin && mayMoveOn(scene);
    const QPoint shift = origin - m_origin;
    takeScene(scene, origin);
    if (origin != m_origin) {
        m_origin = origin;
        m_whole = true;
    }
    QRegion changed;
    if (size.isEmpty()) {
        // Nothing to paint: no picture, and no painter on a null one.
        m_frame = QImage();
        m_base = QImage();
        m_whole = true;
    } else if (movingOn) {
        changed = composeWhole(scene, size).isEmpty() ? QRegion() : spritesMoved(shift);
    } else if (!sameFoundation(scene, size) || pointsMoved()) {
        changed = composeWhole(scene, size);
    } else {
        changed = composeChanged();
    }
    std::swap(m_shown, m_next);
    return changed;
}

void KeptFrame::takeScene(const FrameScene &scene, QPoint origin)
{
    // Places in the frame's own pixels; a figure far off the level stays far off the frame.
    auto inFrame = [origin](QPoint at) { return shifted(at, origin); };
    auto shown = [&](const SpritePlace &place, bool keepPlace) {
        if (scene.sprites && !scene.sprites->isBlank(place.index))
            return SpritePlace{place.index, inFrame(place.at)};
        // A point keeps its place even while it shows nothing: the place
        // tells whether the point table was set up anew.
        return SpritePlace{-1, keepPlace ? inFrame(place.at) : QPoint()};
    };
    m_next.figures.resize(scene.figures.size());
    std::transform(scene.figures.begin(), scene.figures.end(), m_next.figures.begin(),
                   [&](const SpritePlace &p) { return shown(p, false); });
    // Points seldom change from one tick to the next: the same ones, seen
    // from the same origin through the same sprites, stand as they are shown.
    const int revision = scene.sprites ? scene.sprites->revision() : -1;
    m_pointsKept = m_taken.valid && m_taken.origin == origin && m_taken.sprites == scene.sprites
                && m_taken.revision == revision && m_shown.points.size() == scene.points.size()
                && samePlaces(scene.points, m_taken.points);
    if (m_pointsKept) {
        m_next.points = m_shown.points;
        return;
    }
    m_next.points.resize(scene.points.size());
    std::transform(scene.points.begin(), scene.points.end(), m_next.points.begin(),
                   [&](const SpritePlace &p) { return shown(p, true); });
    m_taken = {true, origin, scene.sprites, revision, {scene.points.begin(), scene.points.end()}};
}

bool KeptFrame::sameFoundation(const FrameScene &scene, QSize size) const
{
    return !m_whole && m_frame.size() == size && scene.background.cacheKey() == m_backgroundKey
        && scene.sprites == m_sprites && (!m_sprites || m_sprites->revision() == m_spritesRevision)
        && m_next.figures.size() == m_shown.figures.size() && m_next.points.size() == m_shown.points.size();
}

bool KeptFrame::mayMoveOn(const FrameScene &scene) const
{
    return scene.sameLevel && !m_whole && !m_frame.isNull() && scene.sprites == m_sprites
        && (!m_sprites || m_sprites->revision() == m_spritesRevision)
        && scene.figures.size() == m_shown.figures.size() && scene.points.size() == m_shown.points.size();
}

QRegion KeptFrame::spritesMoved(QPoint shift)
{
    // Both scenes in the new frame's pixels: the one shown moves by the
    // shift. The frame is composed whole already, so the squares are only named.
    auto compare = [&](const std::vector<SpritePlace> &before, const std::vector<SpritePlace> &after) {
        for (size_t i = 0; i < after.size(); ++i) {
            const SpritePlace was{before[i].index, shifted(before[i].at, shift)};
            if (was == after[i])
                continue;
            mark(was);
            mark(after[i]);
        }
    };
    compare(m_shown.figures, m_next.figures);
    compare(m_shown.points, m_next.points);
    return markedSquares(false);
}

bool KeptFrame::pointsMoved() const
{
    if (m_pointsKept)
        return false;
    for (size_t i = 0; i < m_next.points.size(); ++i)
        if (m_next.points[i].at != m_shown.points[i].at)
            return true;
    return false;
}

QRegion KeptFrame::composeWhole(const FrameScene &scene, QSize size)
{
    m_whole = true;
    m_backgroundKey = scene.background.cacheKey();
    // The sprites' pixels are taken again only when the set changed.
    const int revision = scene.sprites ? scene.sprites->revision() : -1;
    if (!m_spritesTaken || scene.sprites != m_sprites || revision != m_spritesRevision) {
        m_sprites = scene.sprites;
        m_spritesRevision = revision;
        takeSprites();
        m_spritesTaken = true;
    }
    m_source = scene.backgroundSource ? *scene.backgroundSource : BackgroundSource();
    if (!m_source)
        m_base = flattened(scene.background, size);
    else if (m_base.size() != size || m_base.format() != QImage::Format_RGB32 || !m_base.isDetached())
        m_base = QImage(size, QImage::Format_RGB32); // drawn into square by square: ours alone
    if (m_frame.size() != size || m_frame.format() != QImage::Format_RGB32)
        m_frame = QImage(size, QImage::Format_RGB32);
    if (m_frame.isNull() || m_base.isNull())
        return {};

    m_squareColumns = (size.width() + kSquare - 1) / kSquare;
    m_squareRows = (size.height() + kSquare - 1) / kSquare;
    const size_t squares = size_t(m_squareColumns) * size_t(m_squareRows);
    m_marked.assign(squares, 0);
    m_changed.clear();
    m_sharpDone.assign(squares, 0);
    indexPoints();
    if (m_source) {
        // Nothing drawn yet: each square is composed when it is needed.
        m_backgroundDrawn.assign(squares, 0);
        m_composed.assign(squares, 0);
        placeFigures();
        m_whole = false;
        return QRegion(m_frame.rect());
    }
    std::memcpy(m_frame.bits(), m_base.constBits(), size_t(m_base.sizeInBytes()));

    for (const SpritePlace &figure : m_next.figures)
        draw(figure, m_frame.rect());
    for (const SpritePlace &point : m_next.points)
        draw(point, m_frame.rect());
    m_whole = false;
    return QRegion(m_frame.rect());
}

void KeptFrame::indexPoints()
{
    // Every square lists the points that may cover it, in the points' order.
    auto squaresOf = [this](const SpritePlace &p, auto visit) {
        const QRect r = covered(p.at, m_spriteExtent, m_frame.rect());
        if (r.isEmpty())
            return;
        for (int sy = r.top() / kSquare; sy <= r.bottom() / kSquare; ++sy)
            for (int sx = r.left() / kSquare; sx <= r.right() / kSquare; ++sx)
                visit(sy * m_squareColumns + sx);
    };
    m_pointsFrom.assign(m_marked.size() + 1, 0);
    for (const SpritePlace &p : m_next.points)
        squaresOf(p, [this](int square) { ++m_pointsFrom[size_t(square) + 1]; });
    std::partial_sum(m_pointsFrom.begin(), m_pointsFrom.end(), m_pointsFrom.begin());
    m_pointsBySquare.assign(size_t(m_pointsFrom.back()), 0);
    std::vector<int> filled(m_pointsFrom.begin(), m_pointsFrom.end() - 1);
    for (int i = 0; i < int(m_next.points.size()); ++i)
        squaresOf(m_next.points[size_t(i)], [&](int square) { m_pointsBySquare[size_t(filled[size_t(square)]++)] = i; });
}

QRegion KeptFrame::composeChanged()
{
    markChanged(m_shown.figures, m_next.figures);
    if (!m_pointsKept)
        markChanged(m_shown.points, m_next.points);
    placeFigures();
    return markedSquares(true);
}

void KeptFrame::placeFigures()
{
    // Where each figure lies, reckoned once for all the squares.
    m_figureAreas.resize(m_next.figures.size());
    for (size_t i = 0; i < m_next.figures.size(); ++i) {
        const Sprite *s = sprite(m_next.figures[i].index);
        m_figureAreas[i] = s ? covered(m_next.figures[i].at, s->size, m_frame.rect()) : QRect();
    }
}

void KeptFrame::prepare(const QRect &part)
{
    if (!m_source || m_whole || m_frame.isNull())
        return;
    const QRect inFrame = part & m_frame.rect();
    if (inFrame.isEmpty())
        return;
    const QRect squares(QPoint(inFrame.left() / kSquare, inFrame.top() / kSquare),
                        QPoint(inFrame.right() / kSquare, inFrame.bottom() / kSquare));
    // The squares not composed yet, as one rectangle of squares.
    int left = squares.right() + 1;
    int right = squares.left() - 1;
    int top = -1;
    int bottom = -1;
    for (int sy = squares.top(); sy <= squares.bottom(); ++sy) {
        const char *row = m_composed.data() + size_t(sy * m_squareColumns);
        const char *first = std::find(row + squares.left(), row + squares.right() + 1, 0);
        if (first == row + squares.right() + 1)
            continue;
        const char *last = row + squares.right();
        while (*last)
            --last;
        left = std::min(left, int(first - row));
        right = std::max(right, int(last - row));
        if (top < 0)
            top = sy;
        bottom = sy;
    }
    if (top < 0)
        return;
    const QRect stale(QPoint(left, top), QPoint(right, bottom));
    // Composed in one piece, as a whole frame is: the background, drawn
    // straight into the frame (the frame's own copy of it is drawn only for
    // a square recomposed later), then the scene that `show` brought in,
    // figures first, each point once. Squares composed already among them
    // come out the same.
    const QRect area = squaresArea(stale);
    m_source(m_frame, area.translated(m_origin), area.topLeft());
    for (const SpritePlace &figure : m_shown.figures)
        draw(figure, area);
    m_pointsToDraw.clear();
    for (int sy = stale.top(); sy <= stale.bottom(); ++sy) {
        for (int sx = stale.left(); sx <= stale.right(); ++sx) {
            const size_t square = size_t(sy * m_squareColumns + sx);
            m_pointsToDraw.insert(m_pointsToDraw.end(), m_pointsBySquare.begin() + m_pointsFrom[square],
                                  m_pointsBySquare.begin() + m_pointsFrom[square + 1]);
            m_composed[square] = 1;
        }
    }
    std::sort(m_pointsToDraw.begin(), m_pointsToDraw.end());
    m_pointsToDraw.erase(std::unique(m_pointsToDraw.begin(), m_pointsToDraw.end()), m_pointsToDraw.end());
    for (int i : m_pointsToDraw)
        draw(m_shown.points[size_t(i)], area);
}

const QImage &KeptFrame::sharp(const QRect &part, qreal factor)
{
    prepare(part);
    const QRect inFrame = toolkit::sharpGridAround(part) & m_frame.rect();
    const QSize size = toolkit::sharpDeviceRect(m_frame.rect(), factor).size();
    if (m_sharp.size() != size || m_sharp.format() != m_frame.format() || m_sharp.devicePixelRatio() != factor) {
        m_sharp = m_frame.isNull() ? QImage() : QImage(size, m_frame.format());
        m_sharp.setDevicePixelRatio(factor);
        m_sharpDone.clear();
    }
    if (inFrame.isEmpty() || m_sharp.isNull())
        return m_sharp;
    // A frame not composed as a scene ("Lade..." written over it) is made
    // sharp where it is read, and nothing of it is kept as sharp.
    const size_t squares = size_t(m_squareColumns) * size_t(m_squareRows);
    if (m_whole || m_frame.size() != QSize(m_squareColumns, m_squareRows) * kSquare) {
        toolkit::sharpenPart(m_sharp, m_frame, inFrame);
        return m_sharp;
    }
    if (m_sharpDone.size() != squares)
        m_sharpDone.assign(squares, 0);
    // Squares not sharp side by side in a row are made sharp in one piece.
    const QRect inSquares(QPoint(inFrame.left() / kSquare, inFrame.top() / kSquare),
                          QPoint(inFrame.right() / kSquare, inFrame.bottom() / kSquare));
    for (int sy = inSquares.top(); sy <= inSquares.bottom(); ++sy) {
        char *row = m_sharpDone.data() + size_t(sy * m_squareColumns);
        for (int sx = inSquares.left(); sx <= inSquares.right();) {
            if (row[sx]) {
                ++sx;
                continue;
            }
            const int from = sx;
            while (sx <= inSquares.right() && !row[sx])
                row[sx++] = 1;
            toolkit::sharpenPart(m_sharp, m_frame, squaresArea(QRect(from, sy, sx - from, 1)));
        }
    }
    return m_sharp;
}

void KeptFrame::drawBackground(const QRect &squares)
{
    const QRect area = squaresArea(squares);
    m_source(m_base, area.translated(m_origin), area.topLeft());
    for (int sy = squares.top(); sy <= squares.bottom(); ++sy)
        for (int sx = squares.left(); sx <= squares.right(); ++sx)
            m_backgroundDrawn[size_t(sy * m_squareColumns + sx)] = 1;
}

QRegion KeptFrame::markedSquares(bool recomposing)
{
    // Squares side by side in a row go to the widget as one rectangle. In
    // square order the rectangles come sorted by rows, then columns, and never
    // overlap: the form a region takes as it is, without merging them one by one.
    std::sort(m_changed.begin(), m_changed.end());
    m_runs.clear();
    for (int square : m_changed) {
        if (recomposing)
            recompose(square);
        m_marked[size_t(square)] = 0;
        const QRect area = squareArea(square);
        QRect *run = m_runs.empty() ? nullptr : &m_runs.back();
        if (run && run->top() == area.top() && run->right() + 1 == area.left())
            run->setRight(area.right());
        else
            m_runs.push_back(area);
    }
    m_changed.clear();
    QRegion changed;
    changed.setRects(m_runs.data(), int(m_runs.size()));
    return changed;
}

void KeptFrame::markChanged(const std::vector<SpritePlace> &before, const std::vector<SpritePlace> &after)
{
    for (size_t i = 0; i < after.size(); ++i) {
        if (before[i] == after[i])
            continue;
        mark(before[i]);
        mark(after[i]);
    }
}

void KeptFrame::mark(const SpritePlace &place)
{
    const Sprite *s = sprite(place.index);
    if (!s)
        return;
    const QRect r = covered(place.at, s->size, m_frame.rect());
    if (r.isEmpty())
        return;
    for (int sy = r.top() / kSquare; sy <= r.bottom() / kSquare; ++sy) {
        for (int sx = r.left() / kSquare; sx <= r.right() / kSquare; ++sx) {
            const int square = sy * m_squareColumns + sx;
            if (!m_marked[size_t(square)]) {
                m_marked[size_t(square)] = 1;
                m_changed.push_back(square);
            }
        }
    }
}

void KeptFrame::recompose(int square)
{
    if (size_t(square) < m_sharpDone.size())
        m_sharpDone[size_t(square)] = 0;
    if (m_source) {
        if (!m_backgroundDrawn[size_t(square)])
            drawBackground(QRect(square % m_squareColumns, square / m_squareColumns, 1, 1));
        m_composed[size_t(square)] = 1;
    }
    const QRect area = squareArea(square);
    copyArea(m_frame.bits(), m_base, area);
    for (size_t i = 0; i < m_next.figures.size(); ++i) {
        const QRect &figure = m_figureAreas[i];
        // Most figures are far from the square: a cheap test first.
        if (figure.isEmpty() || figure.left() > area.right() || figure.right() < area.left()
            || figure.top() > area.bottom() || figure.bottom() < area.top())
            continue;
        paint(*sprite(m_next.figures[i].index), m_next.figures[i].at, figure & area);
    }
    for (int k = m_pointsFrom[size_t(square)]; k < m_pointsFrom[size_t(square) + 1]; ++k)
        draw(m_next.points[size_t(m_pointsBySquare[size_t(k)])], area);
}

QRect KeptFrame::squareArea(int square) const
{
    return squaresArea(QRect(square % m_squareColumns, square / m_squareColumns, 1, 1));
}

QRect KeptFrame::squaresArea(const QRect &squares) const
{
    const QRect whole(squares.left() * kSquare, squares.top() * kSquare, squares.width() * kSquare,
                      squares.height() * kSquare);
    return whole & m_frame.rect();
}

void KeptFrame::draw(const SpritePlace &place, const QRect &clip)
{
    const Sprite *found = sprite(place.index);
    if (!found)
        return;
    const QRect area = covered(place.at, found->size, clip);
    if (!area.isEmpty())
        paint(*found, place.at, area);
}

void KeptFrame::paint(const Sprite &s, QPoint at, const QRect &area)
{
    if (s.bits.bits) {
        blend(m_frame.bits(), m_frame.bytesPerLine(), s.bits, at, area);
        return;
    }
    QPainter painter(&m_frame);
    painter.drawImage(area.topLeft(), s.image, area.translated(-at));
}

void KeptFrame::takeSprites()
{
    m_spriteImages.clear();
    m_spriteExtent = QSize();
    for (int i = 0; m_sprites && i < m_sprites->count(); ++i) {
        Sprite s;
        s.image = m_sprites->image(i);
        s.size = s.image.size();
        // Premultiplied images, the sprite set's own, are blended here; any other goes through QPainter.
        if (s.image.format() == QImage::Format_ARGB32_Premultiplied) {
            s.bits.bits = s.image.constBits();
            s.bits.stride = s.image.bytesPerLine();
            s.bits.rows = rowSpans(s.image);
        }
        m_spriteExtent = m_spriteExtent.expandedTo(s.size);
        m_spriteImages.push_back(s);
    }
}

const KeptFrame::Sprite *KeptFrame::sprite(int index) const
{
    return index >= 0 && size_t(index) < m_spriteImages.size() ? &m_spriteImages[size_t(index)] : nullptr;
}

} // namespace playfield
