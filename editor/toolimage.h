#pragma once

#include "imagecontrol.h"

#include <QByteArray>

// A palette entry, or the selected tool: a picture that stores what its tool
// writes. A tile tool writes the first digit of `Tag`; a figure tool writes
// the first byte of `Hint` and keeps its figure's place in slot `Tag`.
// `Hint` is only a store; the entry's tooltip names it apart from that.
class ToolImage : public toolkit::ImageControl
{
    Q_OBJECT
public:
    using toolkit::ImageControl::ImageControl;

    int Tag = 0;
    QByteArray Hint;

    // What the entry writes as a tile tool: the first digit of `Tag`.
    char tileByte() const { return QByteArray::number(Tag).front(); }
    // What it writes as a figure tool: the first byte of `Hint`, or none.
    char figureByte() const { return Hint.isEmpty() ? '\0' : Hint.front(); }

signals:
    // A left click: pressed and released on the picture.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
