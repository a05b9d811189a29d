#pragma once

#include "anim.h"

#include <QHash>
#include <QImage>
#include <QRegion>

#include <utility>
#include <vector>

class QTimer;

// The editor's playfield. A painted cell shows its tool at once, without a
// new frame: such cells lie over the last frame until the next refresh draws
// everything anew from the level text.
class EditorAnim : public Tanim
{
    Q_OBJECT
public:
    explicit EditorAnim(QWidget *parent = nullptr);

    // Shows the area (0, 0, 20, 20) of `picture` with its top-left corner at `corner`.
    void drawCell(QPoint corner, const QImage &picture);
    // Forgets the painted cells; the refresh calls it before it draws a new frame.
    void clearCells();
    // Shows `picture` faintly on each cell (column, line) of a shape being
    // dragged, over everything else, until the preview is cleared.
    void setPreview(const std::vector<QPoint> &cells, const QImage &picture);
    // Shows each picture faintly on its cell, a part under the pointer.
    void setPreview(const std::vector<std::pair<QPoint, QImage>> &cells);
    void clearPreview() { setPreview({}, QImage()); }
    const std::vector<QPoint> &preview() const { return m_preview; }

    // The selected cells, outlined by marching ants over everything else.
    void setSelection(const QRegion &cells);
    // Faint lines through the level's middle where mirrored painting mirrors.
    void setMirrorAxes(bool leftRight, bool topBottom);
    // Draws the outline and the axes on `painter`, whose pixels are the
    // level's times `zoom`: they stay thin lines at every zoom.
    void paintMarks(QPainter &painter, qreal zoom) const;
    // Where paintMarks draws at `zoom`, in that zoom's pixels.
    QRegion marksArea(qreal zoom) const;

    // What the playfield shows in `area` of the level: the frame, the painted
    // cells and the preview, one picture pixel on each level pixel.
    QImage composed(const QRect &area) const;

signals:
    // The painted cells or the preview changed in `area` (level pixels); the
    // frame itself changes only when the window draws it anew.
    void overlayChanged(const QRect &area);
    // The outline or the axes changed or marched on.
    void marksChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Draws the painted cells and the preview that meet `area`.
    void paintOverlay(QPainter &painter, const QRect &area) const;

    // The pictures of the painted cells by their top-left corner: only what
    // was painted is kept, never a picture of the whole level.
    QHash<QPoint, QImage> m_cells;
    void marchOn();
    // The level pixels the preview covers, and their redraw after it changed.
    QRect previewArea() const;
    void previewChanged(const QRect &before);
    // The selection's outline at `zoom`, one polygon per ring.
    QList<QPolygonF> outline(qreal zoom) const;

    std::vector<QPoint> m_preview;
    std::vector<QImage> m_previewPictures; // one per cell, or one for all
    QRegion m_selection;
    bool m_axisLeftRight = false;
    bool m_axisTopBottom = false;
    int m_marchPhase = 0;
    QTimer *m_march = nullptr;
};
