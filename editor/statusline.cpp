/*
 * Creates four empty labels, left to right, in a bar of fixed height.
 */
#include "statusline.h"

#include <QLabel>

StatusLine::StatusLine(QWidget *parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusLine"));
    setFixedHeight(kHeight);
    // The window keeps its size: nothing to drag.
    setSizeGripEnabled(false);
    auto label = [this](const char *name, int stretch) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        addWidget(l, stretch);
        return l;
    };
    // Spare width is shared out roughly 3:2:1:1, so the cell's longer text gets the largest part.
    cell = label("cell", 3);
    tool = label("tool", 2);
    points = label("points", 1);
    modified = label("modified", 1);
}
