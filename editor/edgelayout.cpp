/*
 * Moves and stretches an area's children whenever the area is resized. Positions are worked out
 * from the original layout each time, so repeated resizes do not add up.
 */
#include "edgelayout.h"

#include <QEvent>
#include <QWidget>

EdgeLayout::EdgeLayout(QWidget *area, QWidget *main, QRect mainArea, QSize laidOutAt)
    : QObject(area)
    , m_area(area)
    , m_main(main)
    , m_mainArea(mainArea)
    , m_laidOutAt(laidOutAt)
{
    // Taken once; children added later are not moved.
    for (QWidget *child : area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child != main)
            m_controls.push_back({child, child->pos()});
    area->installEventFilter(this);
    place();
}

void EdgeLayout::place()
{
    // Never negative: 800x600 grown to 1000x550 gives 200 and 0, so nothing shrinks below its
    // first layout.
    const QSize grown = (m_area->size() - m_laidOutAt).expandedTo(QSize(0, 0));
    if (m_main)
        m_main->setGeometry(QRect(m_mainArea.topLeft(), m_mainArea.size() + grown));
    for (const Control &control : m_controls) {
        if (!control.widget)
            continue;
        QPoint at = control.laidOutAt;
        if (at.x() > m_mainArea.right())
            at.rx() += grown.width();
        if (at.y() > m_mainArea.bottom())
            at.ry() += grown.height();
        control.widget->move(at);
    }
}

bool EdgeLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        place();
    // Passes the event on, so the area still handles its resize.
    return QObject::eventFilter(watched, event);
}
