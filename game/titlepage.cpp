/*
 * Lays a panel with picture, name and hint over the stage and turns a left click on one of these
 * three into the activated signal, by filtering their events.
 */
#include "titlepage.h"

#include "classiccontrols.h"
#include "imagecontrol.h"
#include "imagesets.h"

#include <QLabel>
#include <QMouseEvent>

TitlePage::TitlePage(QWidget *stage)
    : QWidget(stage)
{
    setObjectName(QStringLiteral("Panel2"));
    setAutoFillBackground(true);
    // The stage's size is taken once, here; a later resize is not followed.
    setGeometry(stage->rect());
    Image6 = classiccontrols::picture(this, imagesets::titlePicture(), 8, 40, 800, 500);
    Image6->setToolTip(tr("Titelbild: zum Starten klicken"));
    Label4 = classiccontrols::label(this, QStringLiteral("Tarnwick"), 344, 424, classiccontrols::pixelFont(32, true),
                                    QColor(128, 0, 0));
    Label6 = classiccontrols::label(this, tr("Zum Starten aufs Bild klicken"), 24, 519, font(), Qt::black);
    Label6->setFixedWidth(769);
    Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QWidget *w : {static_cast<QWidget *>(Image6), static_cast<QWidget *>(Label4),
                       static_cast<QWidget *>(Label6)}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
}

bool TitlePage::eventFilter(QObject *watched, QEvent *event)
{
    // The release counts, not the press. Other buttons and events go on to the base class, while a
    // left release is used up and does not reach the widget.
    if (event->type() == QEvent::MouseButtonRelease && watched != this
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit activated();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
