#include "editoranim.h"

#include "levelgeometry.h"
#include "sharpimage.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kCell = level::kCellSize;
const QRect kCellArea(0, 0, kCell, kCell);
} // namespace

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
    m_preview = cells;
    m_previewPicture = picture;
    update();
    emit overlayChanged(rect());
}

QImage EditorAnim::composed(const QRect &area) const
{
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), frame(area), area);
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
    for (const QPoint cell : m_preview)
        if (area.intersects(QRect(cell * kCell, QSize(kCell, kCell))))
            toolkit::drawSharp(painter, cell * kCell, m_previewPicture, kCellArea);
    painter.setOpacity(1);
}

void EditorAnim::paintEvent(QPaintEvent *event)
{
    Tanim::paintEvent(event);
    QPainter painter(this);
    paintOverlay(painter, event->rect());
}
