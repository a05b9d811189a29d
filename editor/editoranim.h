#pragma once

#include "anim.h"

#include <QHash>
#include <QImage>

#include <vector>

// The editor's playfield. A painted cell shows its tool at once, without a
// new frame: such cells lie over the last frame until the next refresh draws
// everything anew from the level text.
class EditorAnim : public Tanim
{
    Q_OBJECT
public:
    using Tanim::Tanim;

    // Shows the area (0, 0, 20, 20) of `picture` with its top-left corner at `corner`.
    void drawCell(QPoint corner, const QImage &picture);
    // Forgets the painted cells; the refresh calls it before it draws a new frame.
    void clearCells();
    // Shows `picture` faintly on each cell (column, line) of a shape being
    // dragged, over everything else, until the preview is cleared.
    void setPreview(const std::vector<QPoint> &cells, const QImage &picture);
    void clearPreview() { setPreview({}, QImage()); }
    const std::vector<QPoint> &preview() const { return m_preview; }

    // What the playfield shows in `area` of the level: the frame, the painted
    // cells and the preview, one picture pixel on each level pixel.
    QImage composed(const QRect &area) const;

signals:
    // The painted cells or the preview changed in `area` (level pixels); the
    // frame itself changes only when the window draws it anew.
    void overlayChanged(const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Draws the painted cells and the preview that meet `area`.
    void paintOverlay(QPainter &painter, const QRect &area) const;

    // The pictures of the painted cells by their top-left corner: only what
    // was painted is kept, never a picture of the whole level.
    QHash<QPoint, QImage> m_cells;
    std::vector<QPoint> m_preview;
    QImage m_previewPicture;
};
