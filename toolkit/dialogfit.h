#pragma once

#include <QRect>
#include <QScrollArea>

class QCoreApplication;
class QWidget;

namespace toolkit {

// Where a dialog whose frame is `frame` large goes: centred over its
// window's frame `owner` (over `available` when it has none), no larger than
// `available`, and moved wholly into it.
QRect placeOver(QSize frame, QRect owner, QRect available);

// From now on every dialog and message box of the program opens over its
// window and inside the free area of that window's screen, shrunk to it as
// far as the dialog's own minimum size allows (a dialog with a ScrollingBody
// then scrolls). Once per program; again does nothing.
void keepDialogsOnScreen(QCoreApplication &app);

// The body of a dialog that may be taller than the screen: it asks for the
// whole room of its content, so it scrolls only when the dialog is made
// smaller than that.
class ScrollingBody : public QScrollArea
{
    Q_OBJECT
public:
    // Takes `content` as its own.
    explicit ScrollingBody(QWidget *content, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace toolkit
