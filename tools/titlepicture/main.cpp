// Paints the title picture: on green ground the game's black and grey mice hold up a
// light-blue gift box tied with a red ribbon, the game's name on its front.
// Everything is drawn from shapes, letters included, so the picture comes out
// the same on any machine, whatever fonts it has.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

const QColor kGround(0, 255, 0);
const QColor kBoxFront(0, 222, 255);
const QColor kBoxTop(140, 238, 255);
const QColor kBoxSide(0, 170, 214);
const QColor kBoxEdge(0, 70, 120);
const QColor kRibbon(230, 0, 0);
const QColor kRibbonDark(150, 0, 0);
const QColor kPink(255, 160, 170);

// The box: its front face, the lid band along its top, the top face and the
// right side face seen a little from above and from the right.
constexpr QRectF kFront(230, 120, 340, 190);
constexpr qreal kLidHeight = 40;
constexpr qreal kLidOverhang = 8;
constexpr QPointF kDepth(46, -40);

QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d)
{
    return QPolygonF({a, b, c, d});
}

void fillWithEdge(QPainter &painter, const QPolygonF &shape, const QColor &fill, const QColor &edge, qreal width)
{
    painter.setPen(QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(shape);
}

void drawGround(QPainter &painter, const QSize &size)
{
    painter.fillRect(QRect(QPoint(0, 0), size), kGround);
    // A fixed seed keeps the tufts where they are from one run to the next.
    QRandomGenerator random(1994);
    painter.setPen(QPen(QColor(0, 190, 0), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 90; ++i) {
        const QPointF base(random.bounded(size.width()), random.bounded(size.height()));
        const qreal h = 6 + random.bounded(8);
        painter.drawLine(base, base + QPointF(-4, -h));
        painter.drawLine(base, base + QPointF(0, -h - 3));
        painter.drawLine(base, base + QPointF(4, -h));
    }
    for (int i = 0; i < 18; ++i) {
        const QPointF centre(random.bounded(size.width()), random.bounded(size.height()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (int petal = 0; petal < 4; ++petal) {
            const QPointF offset = petal % 2 ? QPointF(0, petal == 1 ? 4 : -4) : QPointF(petal == 0 ? 4 : -4, 0);
            painter.drawEllipse(centre + offset, 3.5, 3.5);
        }
        painter.setBrush(QColor(255, 222, 0));
        painter.drawEllipse(centre, 3, 3);
    }
}

void drawShadow(QPainter &painter, const QPointF &centre, qreal rx, qreal ry)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 150, 0, 140));
    painter.drawEllipse(centre, rx, ry);
}

// The bow where the ribbon's bands cross at `knot`.
void drawBow(QPainter &painter, const QPointF &knot)
{
    painter.setPen(QPen(kRibbonDark, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kRibbon);
    QPainterPath tails;
    tails.moveTo(knot);
    tails.lineTo(knot + QPointF(-40, 34));
    tails.lineTo(knot + QPointF(-24, 36));
    tails.closeSubpath();
    tails.moveTo(knot);
    tails.lineTo(knot + QPointF(34, 36));
    tails.lineTo(knot + QPointF(18, 40));
    tails.closeSubpath();
    painter.drawPath(tails);
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(side * 30, -60), knot + QPointF(side * 85, -40), knot + QPointF(side * 60, -6));
        loop.cubicTo(knot + QPointF(side * 45, 10), knot + QPointF(side * 15, 6), knot);
        painter.drawPath(loop);
        painter.setBrush(kRibbonDark);
        QPainterPath inner;
        inner.moveTo(knot + QPointF(side * 12, -6));
        inner.cubicTo(knot + QPointF(side * 30, -34), knot + QPointF(side * 58, -26), knot + QPointF(side * 46, -10));
        inner.closeSubpath();
        painter.drawPath(inner);
        painter.setBrush(kRibbon);
    }
    painter.drawEllipse(knot, 13, 11);
}

void drawBox(QPainter &painter)
{
    const QRectF lid(kFront.left() - kLidOverhang, kFront.top(), kFront.width() + 2 * kLidOverhang, kLidHeight);
    const QPointF d = kDepth;

    // Body below the lid: front and right side.
    const QRectF body(kFront.left(), lid.bottom(), kFront.width(), kFront.bottom() - lid.bottom());
    fillWithEdge(painter, quad(body.topRight(), body.topRight() + d, body.bottomRight() + d, body.bottomRight()),
                 kBoxSide, kBoxEdge, 4);
    fillWithEdge(painter, QPolygonF(body), kBoxFront, kBoxEdge, 4);

    // The ribbon runs down the right side of the body from the lid to the ground.
    const qreal band = 30;
    const QPointF sideMid = body.topRight() + d * 0.5;
    fillWithEdge(painter,
                 quad(sideMid - QPointF(0, 0) + d * (-band / 2 / 60), sideMid + d * (band / 2 / 60),
                      sideMid + d * (band / 2 / 60) + QPointF(0, body.height()),
                      sideMid + d * (-band / 2 / 60) + QPointF(0, body.height())),
                 kRibbon, kRibbonDark, 3);

    // The lid: side, front and top faces.
    fillWithEdge(painter, quad(lid.topRight(), lid.topRight() + d, lid.bottomRight() + d, lid.bottomRight()),
                 kBoxSide, kBoxEdge, 4);
    fillWithEdge(painter, QPolygonF(lid), kBoxFront, kBoxEdge, 4);
    const QPolygonF top = quad(lid.topLeft(), lid.topRight(), lid.topRight() + d, lid.topLeft() + d);
    fillWithEdge(painter, top, kBoxTop, kBoxEdge, 4);

    // Ribbon over the lid: one band from front to back, one from left to right,
    // each going on down the lid's front and side faces.
    const qreal midX = lid.center().x();
    fillWithEdge(painter,
                 quad(QPointF(midX - band / 2, lid.top()), QPointF(midX + band / 2, lid.top()),
                      QPointF(midX + band / 2, lid.top()) + d, QPointF(midX - band / 2, lid.top()) + d),
                 kRibbon, kRibbonDark, 3);
    fillWithEdge(painter, QPolygonF(QRectF(midX - band / 2, lid.top(), band, lid.height())), kRibbon, kRibbonDark, 3);
    const QPointF leftMid = lid.topLeft() + d * 0.5;
    const QPointF rightMid = lid.topRight() + d * 0.5;
    const QPointF across = d * (band / 2 / 60);
    fillWithEdge(painter, quad(leftMid - across, rightMid - across, rightMid + across, leftMid + across), kRibbon,
                 kRibbonDark, 3);
    fillWithEdge(painter, quad(rightMid - across, rightMid + across, rightMid + across + QPointF(0, lid.height()),
                               rightMid - across + QPointF(0, lid.height())),
                 kRibbon, kRibbonDark, 3);

    drawBow(painter, QPointF(midX + d.x() / 2, lid.top() + d.y() / 2));
}

// "Zoppel" as strokes of a round pen: red letters edged in white, so they
// stand out on the light blue of the box.
void drawName(QPainter &painter)
{
    const qreal cap = 86;
    const qreal xh = 54;
    const qreal w = 38;
    const qreal gap = 19;
    QPainterPath letters;
    qreal x = 0;
    // Z
    letters.moveTo(x, -cap);
    letters.lineTo(x + 44, -cap);
    letters.lineTo(x, 0);
    letters.lineTo(x + 46, 0);
    x += 46 + gap;
    // o
    letters.addEllipse(QRectF(x, -xh, w, xh));
    x += w + gap;
    // p, twice
    for (int i = 0; i < 2; ++i) {
        letters.moveTo(x, -xh);
        letters.lineTo(x, 26);
        letters.addEllipse(QRectF(x, -xh, w, xh));
        x += w + gap;
    }
    // e
    letters.moveTo(x, -xh / 2);
    letters.lineTo(x + w, -xh / 2);
    letters.arcTo(QRectF(x, -xh, w, xh), 0, 300);
    x += w + gap;
    // l
    letters.moveTo(x, -cap - 6);
    letters.lineTo(x, -12);
    letters.quadTo(x, 0, x + 12, 0);
    const qreal width = x + 12;

    const QPointF origin(kFront.center().x() - width / 2, kFront.bottom() - 44);
    painter.save();
    painter.translate(origin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kBoxEdge, 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letters.translated(4, 4));
    painter.setPen(QPen(Qt::white, 28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letters);
    painter.setPen(QPen(kRibbon, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letters);
    painter.setPen(QPen(QColor(255, 120, 110), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letters.translated(-3, -3));
    painter.restore();
}

// The colours of the game's mice, taken from their sprites.
struct MouseLook {
    QColor fur;
    QColor belly;
    QColor shade;
    QColor outline;
};

// A mouse standing on its hind legs, drawn facing right around its feet at
// (0, 0); the caller mirrors the painter for one facing left.  Its paws reach
// up to `paw`, given in the same coordinates.
// Tail, curling out behind, and the far arm behind the body.
void drawMouseBack(QPainter &painter, const MouseLook &look, const QPointF &shoulder, const QPointF &paw)
{
    QPainterPath tail;
    tail.moveTo(-30, -30);
    tail.cubicTo(-110, -10, -120, -110, -70, -110);
    tail.cubicTo(-40, -110, -45, -80, -62, -82);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(look.outline, 11, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);
    painter.setPen(QPen(kPink, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);

    painter.setPen(QPen(look.outline, 20, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder + QPointF(-12, -4), paw + QPointF(-10, -6));
    painter.setPen(QPen(look.shade, 13, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder + QPointF(-12, -4), paw + QPointF(-10, -6));
}

// Feet and body.
void drawMouseBody(QPainter &painter, const MouseLook &look, const QPen &outline)
{
    painter.setPen(outline);
    painter.setBrush(kPink);
    painter.drawEllipse(QPointF(-16, -8), 26, 11);
    painter.drawEllipse(QPointF(30, -8), 28, 11);
    painter.setBrush(look.fur);
    QPainterPath body;
    body.moveTo(0, -10);
    body.cubicTo(-70, -10, -60, -150, 5, -160);
    body.cubicTo(70, -150, 75, -10, 0, -10);
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.belly);
    painter.drawEllipse(QPointF(12, -70), 30, 52);
}

// Head with big round ears and a pointed snout.
void drawMouseHead(QPainter &painter, const MouseLook &look, const QPen &outline)
{
    painter.setPen(outline);
    painter.setBrush(look.fur);
    painter.drawEllipse(QPointF(-22, -232), 34, 34);
    painter.setBrush(kPink);
    painter.drawEllipse(QPointF(-22, -232), 21, 21);
    painter.setBrush(look.fur);
    QPainterPath head;
    head.moveTo(-30, -185);
    head.cubicTo(-40, -240, 20, -250, 45, -215);
    head.cubicTo(60, -200, 90, -190, 96, -176);
    head.cubicTo(96, -162, 60, -150, 30, -150);
    head.cubicTo(-5, -148, -25, -160, -30, -185);
    painter.drawPath(head);
    painter.drawEllipse(QPointF(30, -244), 32, 32);
    painter.setBrush(kPink);
    painter.drawEllipse(QPointF(30, -244), 19, 19);
}

// Face: eye, nose, whiskers, a smile.
void drawMouseFace(QPainter &painter, const MouseLook &look, const QPen &outline)
{
    // Red eyes, as on the sprites.
    painter.setBrush(QColor(255, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(46, -193), 8, 11);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(49, -197), 3, 3.5);
    painter.setPen(outline);
    painter.setBrush(QColor(230, 70, 100));
    painter.drawEllipse(QPointF(96, -176), 9, 8);
    painter.setPen(QPen(look.outline, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i) {
        painter.drawLine(QPointF(80, -172 + i * 6), QPointF(120, -178 + i * 14));
        painter.drawLine(QPointF(76, -170 + i * 6), QPointF(50, -176 + i * 12));
    }
    painter.setPen(QPen(look.outline, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(58, -178, 26, 20), 200 * 16, 120 * 16);
}

void drawMouse(QPainter &painter, const MouseLook &look, const QPointF &paw)
{
    const QPen outline(look.outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPointF shoulder(18, -128);
    drawMouseBack(painter, look, shoulder, paw);
    drawMouseBody(painter, look, outline);
    drawMouseHead(painter, look, outline);
    drawMouseFace(painter, look, outline);

    // Near arm in front, reaching up to the box.
    painter.setPen(QPen(look.outline, 22, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, paw);
    painter.setPen(QPen(look.fur, 14, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shoulder, paw);
    painter.setPen(outline);
    painter.setBrush(kPink);
    painter.drawEllipse(paw, 11, 10);
}

QImage paintTitle()
{
    QImage image(800, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGround(painter, image.size());

    const qreal groundY = 470;
    drawShadow(painter, QPointF(kFront.center().x() + kDepth.x() / 2, groundY), 200, 14);
    drawShadow(painter, QPointF(105, groundY), 75, 12);
    drawShadow(painter, QPointF(705, groundY), 75, 12);

    // The box floats a little above the ground: the mice hold it up.
    drawBox(painter);
    drawName(painter);

    // Player 1's black mouse on the left, player 2's grey one on the right.
    const MouseLook black{QColor(0, 0, 0), QColor(0x42, 0x42, 0x42), QColor(0, 0, 0), QColor(0x42, 0x42, 0x42)};
    const MouseLook grey{QColor(0x84, 0x84, 0x84), QColor(0xC6, 0xC6, 0xC6), QColor(0x42, 0x42, 0x42),
                         QColor(0x42, 0x42, 0x42)};
    // Each mouse holds the box up by its bottom edge.
    painter.save();
    painter.translate(95, groundY);
    drawMouse(painter, black, QPointF(kFront.left() + 12, kFront.bottom() + 8) - QPointF(95, groundY));
    painter.restore();
    painter.save();
    painter.translate(715, groundY);
    painter.scale(-1, 1);
    const QPointF rightPaw(kFront.right() + 10, kFront.bottom() + 8);
    drawMouse(painter, grey, QPointF(715 - rightPaw.x(), rightPaw.y() - groundY));
    painter.restore();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: titlepicture OUTPUT.png\n";
        return 2;
    }
    if (!paintTitle().save(QString::fromLocal8Bit(argv[1]))) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
