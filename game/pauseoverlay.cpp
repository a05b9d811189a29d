/*
 * Draws a text over the parent widget with that widget's font and text colour, read anew at each
 * paint. An event filter on the parent keeps the overlay as large as the parent.
 */
#include "pauseoverlay.h"

#include <QEvent>
#include <QPainter>

TextOverlay::TextOverlay(QWidget *playfield, const QString &shown, Qt::Alignment alignment)
    : QWidget(playfield)
    , m_shown(shown)
    , m_alignment(alignment)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(playfield->rect());
    // The playfield takes each level's size when the level is set up.
    playfield->installEventFilter(this);
    // Hidden explicitly, so showing the playfield does not bring it up; it needs a show of its
    // own.
    hide();
}

bool TextOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the playfield handle its own event as usual.
    return false;
}

void TextOverlay::paintEvent(QPaintEvent *)
{
    const QWidget *playfield = parentWidget();
    QPainter painter(this);
    painter.setFont(playfield->font());
    painter.setPen(playfield->palette().color(QPalette::WindowText));
    painter.drawText(rect(), int(m_alignment), m_shown);
}

void TextOverlay::setShownText(const QString &shown)
{
    m_shown = shown;
    update();
}
