#include "levelview.h"

#include "editoranim.h"
#include "levelzoom.h"
#include "sharpimage.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// Beyond this many parts a paint composes their bounding rectangle once:
// each part costs a composition with its margin.
constexpr int kMaxParts = 8;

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
    QList<QRect> parts(event->region().begin(), event->region().end());
    if (parts.size() > kMaxParts)
        parts = {event->region().boundingRect()};
    for (const QRect &part : parts) {
        const QRect area = levelzoom::levelArea(part, m_zoom, m_level->size());
        if (area.isEmpty())
            continue;
        // The picture with one pixel on each device pixel, placed by the view's pixels.
        QImage picture = toolkit::sharpScaled(m_level->composed(area), m_zoom * screenFactor);
        picture.setDevicePixelRatio(screenFactor);
        painter.save();
        painter.setClipRect(part);
        painter.drawImage(QPointF(area.topLeft()) * m_zoom, picture);
        painter.restore();
    }
}
