/*
 * Draws a level as an image with one pixel per cell, scaled to fit the widget. A level start
 * builds the wall image; each frame copies it and sets the remaining cheese on the copy. Painting
 * scales that copy up, then adds the view outlines and the mice, read from the field at that
 * moment. Level pixels become cells through m_cellSize, and widget coordinates through onMap.
 */
#include "overviewmap.h"

#include "anim.h"
#include "levelgeometry.h"
#include "memo.h"

#include <QPainter>

#include <algorithm>

namespace {

const QRgb kWall = qRgb(120, 0, 0);
const QRgb kFloor = qRgb(0, 200, 0);
const QRgb kCheese = qRgb(255, 230, 0);

} // namespace

OverviewMap::OverviewMap(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer erases the widget first, so paintEvent must fill all of it, even without a
    // picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void OverviewMap::watch(Tanim *field)
{
    // Otherwise the old field would still trigger updates, and watching the same field twice would
    // double them.
    if (m_field)
        disconnect(m_field, nullptr, this, nullptr);
    m_field = field;
    if (!field)
        return;
    connect(field, &Tanim::levelShown, this, &OverviewMap::takeLevel);
    connect(field, &Tanim::frameShown, this, &OverviewMap::takeFrame);
}

void OverviewMap::takeLevel()
{
    const toolkit::Memo *text = m_field ? m_field->model().levelText() : nullptr;
    if (!text || !m_field->view().follows()) {
        m_walls = QImage();
        m_picture = QImage();
        hide();
        return;
    }
    const toolkit::Lines &lines = text->lines();
    // At least 1, because positions and the map scale are divided by it.
    m_cellSize = std::max(1, m_field->model().cellSize());
    m_walls = QImage(lines.width(), lines.count(), QImage::Format_RGB32);
    for (int r = 0; r < lines.count(); ++r) {
        auto *row = reinterpret_cast<QRgb *>(m_walls.scanLine(r));
        for (int k = 0; k < lines.width(); ++k)
            row[k] = level::isWall(lines.cell(r, k).value_or('0')) ? kWall : kFloor;
    }
    // Must precede takeFrame, which does nothing while the widget is invisible.
    show();
    takeFrame();
}

void OverviewMap::takeFrame()
{
    if (!m_field || m_walls.isNull() || !isVisible())
        return;
    // Starting from the bare walls each time makes eaten cheese disappear.
    m_picture = m_walls.copy();
    const int count = std::clamp(m_field->Punktanzahl, 0, int(Tanim::kMaxPoints));
    for (int i = 1; i <= count; ++i) {
        const TPunktEintrag p = m_field->GetPunkt(i);
        const QPoint cell(p.x / m_cellSize, p.y / m_cellSize);
        if (p.Gef == 0 && m_picture.rect().contains(cell))
            m_picture.setPixel(cell, kCheese);
    }
    update();
}

QRectF OverviewMap::onMap(const QRectF &area) const
{
    // Widget pixels per level pixel; the tighter axis decides. A 200 × 100 widget showing 50 × 50
    // cells of 20 pixels gives min(4, 2) / 20 = 0.1, so the map is 100 wide and starts at x = 50.
    const qreal scale = std::min(qreal(width()) / m_picture.width(), qreal(height()) / m_picture.height())
                      / m_cellSize;
    const QPointF corner((width() - m_picture.width() * m_cellSize * scale) / 2,
                         (height() - m_picture.height() * m_cellSize * scale) / 2);
    return QRectF(corner + area.topLeft() * scale, area.size() * scale);
}

void OverviewMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // onMap divides by the picture's size, so a null picture must stop here.
    if (m_picture.isNull() || !m_field)
        return;
    const QRectF level = onMap(QRectF(QPointF(0, 0), QSizeF(m_picture.size() * m_cellSize)));
    painter.drawImage(level, m_picture);
    // Where each half of the view looks.
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    for (const playfield::ViewPane &pane : m_field->view().panes())
        painter.drawRect(onMap(QRectF(pane.origin, pane.screen.size())));
    // The mice, larger than a cell so they are seen: player 1 black, player 2 grey.
    for (int n : {1, 2}) {
        const TFigur &mouse = *m_field->figur(n);
        if (!mouse.anzeigen)
            continue;
        const QPointF centre = onMap(QRectF(mouse.x(), mouse.y(), m_cellSize, m_cellSize)).center();
        painter.setBrush(n == 1 ? QColor(Qt::black) : QColor(Qt::gray));
        painter.drawRect(QRectF(centre - QPointF(2.5, 2.5), QSizeF(5, 5)));
    }
}
