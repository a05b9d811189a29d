#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QImage;
class QLabel;
class QPushButton;
class QWidget;
namespace toolkit {
class ImageControl;
}

// The controls of the classic window, each at its classic place and size.
namespace classiccontrols {

// The sans-serif face that stands in for the classic Windows dialog font, at
// `pixels` high.
QFont pixelFont(int pixels, bool bold = false);
QLabel *label(QWidget *parent, const QString &text, int x, int y, const QFont &font, const QColor &colour);
// A button whose caption is narrowed until it fits, where it would be clipped.
QPushButton *button(QWidget *parent, const QString &text, int x, int y, int w, int h);
toolkit::ImageControl *picture(QWidget *parent, const QImage &image, int x, int y, int w, int h);

} // namespace classiccontrols
