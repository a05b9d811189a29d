#include "editoranim.h"

#include "levelgeometry.h"
#include "sharpimage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace {
constexpr int kCell = level::kCellSize;
const QRect kCellArea(0, 0, kCell, kCell);
// The ants move on by one pixel this often, in milliseconds.
constexpr int kMarchInterval = 120;
constexpr int kDash = 4;
} // namespace

EditorAnim::EditorAnim(QWidget *parent)
    : Tanim(parent)
    , m_march(new QTimer(this))
{
    m_march->setInterval(kMarchInterval);
    connect(m_march, &QTimer::timeout, this, &EditorAnim::marchOn);
}

void EditorAnim::drawCell(QPoint corner, const QImage &picture)
{
    // The cell takes the picture as it is, like a copied rectangle: a later
    // picture replaces an earlier one whole.
    m_cells.insert(corner, picture);
    const QRect area(corner, QSize(kCell, kCell));
    update(area);
    emit overlayChanged(area);
}

void EditorAnim::clearCells()
{
    // Without painted cells the frame already shows what is left.
    if (m_cells.isEmpty())
        return;
    // Released, not kept: after a big level the cells of a fill are many.
    m_cells = {};
    update();
    emit overlayChanged(rect());
}

void EditorAnim::setPreview(const std::vector<QPoint> &cells, const QImage &picture)
{
    const QRect before = previewArea();
    m_preview = cells;
    m_previewPictures = {picture};
    previewChanged(before);
}

void EditorAnim::setPreview(const std::vector<std::pair<QPoint, QImage>> &cells)
{
    const QRect before = previewArea();
    m_preview.clear();
    m_previewPictures.clear();
    for (const auto &[cell, picture] : cells) {
        m_preview.push_back(cell);
        m_previewPictures.push_back(picture);
    }
    previewChanged(before);
}

QRect EditorAnim::previewArea() const
{
    QRect cells;
    for (const QPoint cell : m_preview)
        cells |= QRect(cell, QSize(1, 1));
    return QRect(cells.topLeft() * kCell, cells.size() * kCell);
}

void EditorAnim::previewChanged(const QRect &before)
{
    // Only where the preview was and is: a part dragged over a large level
    // at a small zoom would else have the whole view drawn anew each move.
    const QRect area = before | previewArea();
    if (area.isEmpty())
        return;
    update(area);
    emit overlayChanged(area);
}

void EditorAnim::setSelection(const QRegion &cells)
{
    if (cells == m_selection)
        return;
    // Where the marks were is drawn anew as well as where they are now.
    update(marksArea(1));
    emit marksChanged();
    m_selection = cells;
    update(marksArea(1));
    if (m_selection.isEmpty())
        m_march->stop();
    else if (!m_march->isActive())
        m_march->start();
    emit marksChanged();
}

void EditorAnim::setMirrorAxes(bool leftRight, bool topBottom)
{
    update(marksArea(1));
    emit marksChanged();
    m_axisLeftRight = leftRight;
    m_axisTopBottom = topBottom;
    update(marksArea(1));
    emit marksChanged();
}

void EditorAnim::marchOn()
{
    m_marchPhase = (m_marchPhase + 1) % (2 * kDash);
    update(marksArea(1));
    emit marksChanged();
}

QList<QPolygonF> EditorAnim::outline(qreal zoom) const
{
    if (m_selection.isEmpty())
        return {};
    QPainterPath path;
    path.addRegion(m_selection);
    const qreal scale = kCell * zoom;
    return path.simplified().toSubpathPolygons(QTransform::fromScale(scale, scale));
}

QRegion EditorAnim::marksArea(qreal zoom) const
{
    QRegion area;
    for (const QPolygonF &ring : outline(zoom))
        for (int i = 0; i + 1 < ring.size(); ++i)
            area += QRectF(ring[i], ring[i + 1]).normalized().toAlignedRect().adjusted(-2, -2, 2, 2);
    const QSize shown(int(std::ceil(width() * zoom)), int(std::ceil(height() * zoom)));
    if (m_axisLeftRight)
        area += QRect(int(width() * zoom / 2) - 2, 0, 5, shown.height());
    if (m_axisTopBottom)
        area += QRect(0, int(height() * zoom / 2) - 2, shown.width(), 5);
    return area;
}

void EditorAnim::paintMarks(QPainter &painter, qreal zoom) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QSizeF shown(width() * zoom, height() * zoom);
    // Faint: the axis helps the eye and is no part of the level.
    QPen axis(QColor(255, 255, 255, 110), 0, Qt::DashLine);
    painter.setPen(axis);
    if (m_axisLeftRight)
        painter.drawLine(QPointF(shown.width() / 2, 0), QPointF(shown.width() / 2, shown.height()));
    if (m_axisTopBottom)
        painter.drawLine(QPointF(0, shown.height() / 2), QPointF(shown.width(), shown.height() / 2));
    const QList<QPolygonF> rings = outline(zoom);
    if (!rings.isEmpty()) {
        // Black dashes marching over white: seen on every tile.
        QPen under(Qt::white, 0);
        QPen ants(Qt::black, 0, Qt::CustomDashLine);
        ants.setDashPattern({qreal(kDash), qreal(kDash)});
        ants.setDashOffset(-m_marchPhase);
        for (const QPolygonF &ring : rings) {
            // Inside the cells, so that the outline at the level's edge shows.
            const QPolygonF inside = ring.translated(-0.5, -0.5);
            painter.setPen(under);
            painter.drawPolyline(inside);
            painter.setPen(ants);
            painter.drawPolyline(inside);
        }
    }
    painter.restore();
}

QImage EditorAnim::composed(const QRect &area) const
{
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    const QImage &kept = frame(area);
    painter.drawImage(QPoint(0, 0), kept, area.translated(-frameOrigin()));
    painter.translate(-area.topLeft());
    paintOverlay(painter, area);
    return picture;
}

void EditorAnim::paintOverlay(QPainter &painter, const QRect &area) const
{
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell)
        if (area.intersects(QRect(cell.key(), QSize(kCell, kCell))))
            toolkit::drawSharp(painter, cell.key(), cell.value(), kCellArea);
    if (m_preview.empty())
        return;
    // Faint, so that the preview is told apart from what is laid already.
    painter.setOpacity(0.6);
    for (size_t i = 0; i < m_preview.size(); ++i) {
        const QPoint cell = m_preview[i];
        const QImage &picture = m_previewPictures.size() == 1 ? m_previewPictures.front() : m_previewPictures[i];
        if (area.intersects(QRect(cell * kCell, QSize(kCell, kCell))))
            toolkit::drawSharp(painter, cell * kCell, picture, kCellArea);
    }
    painter.setOpacity(1);
}

void EditorAnim::paintEvent(QPaintEvent *event)
{
    Tanim::paintEvent(event);
    QPainter painter(this);
    paintOverlay(painter, event->rect());
    paintMarks(painter, 1);
}
