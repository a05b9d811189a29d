#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class Tanim;

// A small map of a level larger than the field's view, for the panel beside
// it: the walls, the cheese still there, the mice and the part each half of
// the view shows. Hidden while the field shows its level whole.
class OverviewMap : public QWidget
{
    Q_OBJECT

public:
    explicit OverviewMap(QWidget *parent = nullptr);

    // Follows `field`: its walls taken at each level start, the rest after each frame.
    void watch(Tanim *field);

    // The level at one pixel a cell: walls, floor and the cheese still there.
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void takeLevel();
    void takeFrame();
    // Where the level's pixel rectangle `area` lies on the map.
    QRectF onMap(const QRectF &area) const;

    QPointer<Tanim> m_field;
    QImage m_walls;
    QImage m_picture;
    int m_cellSize = 1;
};
