#pragma once

#include "anim.h"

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_cells; // transparent but for the painted cells
    // Whether m_cells shows any cell; a cleared overlay keeps its memory for the next cells.
    bool m_cellsShown = false;
    std::vector<QPoint> m_preview;
    QImage m_previewPicture;
};
