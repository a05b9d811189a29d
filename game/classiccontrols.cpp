#include "classiccontrols.h"

#include "imagecontrol.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace classiccontrols {

namespace {

// Our face runs wider than the classic one at the same size.
const QString kFontFamily = QStringLiteral("Liberation Sans");

} // namespace

QFont pixelFont(int pixels, bool bold)
{
    QFont font(kFontFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *label(QWidget *parent, const QString &text, int x, int y, const QFont &font, const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPushButton *button(QWidget *parent, const QString &text, int x, int y, int w, int h)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, h);
    // The buttons keep their classic sizes, but our face runs wider than the
    // classic one: a caption that would be clipped is narrowed until it fits.
    const int room = w - 6;
    QFont font = parent->font();
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > room) {
        font.setStretch(std::max(50, 100 * room / needed));
        b->setFont(font);
    }
    return b;
}

toolkit::ImageControl *picture(QWidget *parent, const QImage &image, int x, int y, int w, int h)
{
    auto *c = new toolkit::ImageControl(parent);
    c->setPicture(image);
    c->setGeometry(x, y, w, h);
    return c;
}

} // namespace classiccontrols
