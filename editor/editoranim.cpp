#include "editoranim.h"

#include "levelgeometry.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kCell = level::kCellSize;
} // namespace

void EditorAnim::drawCell(QPoint corner, const QImage &picture)
{
    const QSize needed(std::max(width(), corner.x() + kCell), std::max(height(), corner.y() + kCell));
    if (!m_cellsShown) {
        m_cells.fill(Qt::transparent);
        m_cellsShown = true;
    }
    if (m_cells.isNull() || m_cells.width() < needed.width() || m_cells.height() < needed.height()) {
        QImage larger(needed.expandedTo(m_cells.size()), QImage::Format_ARGB32_Premultiplied);
        larger.fill(Qt::transparent);
        QPainter copy(&larger);
        copy.drawImage(0, 0, m_cells);
        copy.end();
        m_cells = larger;
    }
    QPainter painter(&m_cells);
    // The cell takes the picture as it is, like a copied rectangle.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(corner, QSize(kCell, kCell)), picture, QRect(0, 0, kCell, kCell));
    painter.end();
    update(QRect(corner, QSize(kCell, kCell)));
}

void EditorAnim::clearCells()
{
    // Without painted cells the frame already shows what is left.
    if (!m_cellsShown)
        return;
    m_cellsShown = false;
    update();
}

void EditorAnim::setPreview(const std::vector<QPoint> &cells, const QImage &picture)
{
    m_preview = cells;
    m_previewPicture = picture;
    update();
}

void EditorAnim::paintEvent(QPaintEvent *event)
{
    Tanim::paintEvent(event);
    QPainter painter(this);
    if (m_cellsShown)
        painter.drawImage(0, 0, m_cells);
    // Faint, so that the preview is told apart from what is laid already.
    painter.setOpacity(0.6);
    for (const QPoint cell : m_preview)
        painter.drawImage(QRect(cell * kCell, QSize(kCell, kCell)), m_previewPicture, QRect(0, 0, kCell, kCell));
}
