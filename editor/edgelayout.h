#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Keeps the controls of an area laid out at one size in place when the area
// grows: a control right of the main part follows the right edge, one below
// it the bottom edge, and the main part takes the room between them.
class EdgeLayout : public QObject
{
    Q_OBJECT
public:
    // `main` fills `mainArea` of `area` at the size `laidOutAt`; the other
    // children are taken where they stand now.
    EdgeLayout(QWidget *area, QWidget *main, QRect mainArea, QSize laidOutAt);

    // Places everything for the area's present size.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QPoint laidOutAt;
    };

    QWidget *m_area;
    QPointer<QWidget> m_main;
    QRect m_mainArea;
    QSize m_laidOutAt;
    std::vector<Control> m_controls;
};
