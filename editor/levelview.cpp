#include "levelview.h"

#include "editoranim.h"
#include "levelzoom.h"
#include "sharpimage.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many parts a paint composes their bounding rectangle once:
// each part costs a composition with its margin.
constexpr int kMaxParts = 8;
constexpr int kTilePixels = 512;
constexpr int kMaxTileLevelPixels = 1024;

} // namespace

LevelView::LevelView(EditorAnim *level, QWidget *parent)
    : QWidget(parent)
    , m_level(level)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button matter too, as on the playfield itself.
    setMouseTracking(true);
    level->setParent(this);
    level->move(0, 0);
    level->installEventFilter(this);
    connect(level, &EditorAnim::overlayChanged, this, [this](const QRect &area) {
        if (m_zoom != 1)
            update(levelzoom::viewArea(area, m_zoom));
    });
    connect(level, &EditorAnim::marksChanged, this, [this] {
        if (m_zoom != 1)
            update(m_level->marksArea(m_zoom));
    });
    fitLevel();
}

void LevelView::setZoom(qreal zoom)
{
    if (zoom == m_zoom || zoom <= 0)
        return;
    m_zoom = zoom;
    fitLevel();
    update();
}

QSize LevelView::levelSize() const
{
    return m_level ? m_level->size() : QSize();
}

QPoint LevelView::levelPixel(QPointF viewPosition) const
{
    return levelzoom::levelPixel(viewPosition, m_zoom);
}

void LevelView::fitLevel()
{
    if (!m_level)
        return;
    const QSize size = m_level->size();
    resize(int(std::ceil(size.width() * m_zoom)), int(std::ceil(size.height() * m_zoom)));
    // Hidden, the playfield still composes its frames: the view draws from them.
    m_level->setVisible(m_zoom == 1);
}

bool LevelView::eventFilter(QObject *watched, QEvent *event)
{
    // The playfield takes the level's size when a level starts.
    if (watched == m_level && event->type() == QEvent::Resize)
        fitLevel();
    return QWidget::eventFilter(watched, event);
}

void LevelView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!m_level || m_zoom == 1) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    const qreal screenFactor = devicePixelRatioF();
    const qreal factor = m_zoom * screenFactor;
    const QRect level(QPoint(0, 0), m_level->size());
    // The hidden playfield keeps the part of its frame that the view shows.
    m_level->setShownArea(levelzoom::levelArea(visibleRegion().boundingRect(), m_zoom, level.size()));
    // Tiles of about kTilePixels device pixels: the pictures made on the way
    // stay small at any zoom, and so does the memory they leave behind.
    const int grid = levelzoom::patchGrid(m_zoom);
    // Held to a bound in level pixels too: a small zoom would else compose
    // a whole large level as one picture.
    const int tile = std::max(grid, std::min(int(kTilePixels / factor), kMaxTileLevelPixels) / grid * grid);
    QList<QRect> parts(event->region().begin(), event->region().end());
    if (parts.size() > kMaxParts)
        parts = {event->region().boundingRect()};
    for (const QRect &part : parts) {
        const QRect needed = levelzoom::levelArea(part, m_zoom, level.size());
        for (int y = needed.top(); y <= needed.bottom(); y += tile)
            for (int x = needed.left(); x <= needed.right(); x += tile) {
                const QRect piece = QRect(x, y, tile, tile) & needed;
                const QRect target = levelzoom::viewArea(piece, m_zoom) & part;
                if (target.isEmpty())
                    continue;
                // A margin around the piece lets the smoothing see the
                // neighbours it sees in the whole picture: no seams.
                const QRect source = piece.adjusted(-grid, -grid, grid, grid) & level;
                // One picture pixel on each device pixel, placed by the view's pixels.
                QImage picture = toolkit::sharpScaled(m_level->composed(source), factor);
                picture.setDevicePixelRatio(screenFactor);
                painter.save();
                painter.setClipRect(target);
                painter.drawImage(QPointF(source.topLeft()) * m_zoom, picture);
                painter.restore();
            }
    }
    m_level->paintMarks(painter, m_zoom);
}
