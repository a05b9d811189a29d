#include "toolrow.h"

#include <QAction>
#include <QToolButton>

ToolRow::ToolRow(const QList<QAction *> &tools, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolRow"));
    int top = 0;
    for (QAction *action : tools) {
        auto *button = new QToolButton(this);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setDefaultAction(action);
        button->setGeometry(QRect(QPoint(0, top), kButton));
        // The keyboard stays with the window's keys; a click must not take it.
        button->setFocusPolicy(Qt::NoFocus);
        top += kButton.height() + kGap;
    }
    setFixedSize(kButton.width(), top - kGap);
}
