#include "anim.h"

#include "Ereignis.h"
#include "levelgeometry.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// A frame that cannot be composed: it is abandoned and reported.
struct FrameFailure {};

// The control never grows past this, whatever size a level text asks for.
constexpr qint64 kMaxSide = 8192;

int boundedSide(qint64 cells, qint32 grose)
{
    return int(std::clamp<qint64>(cells * grose, 0, kMaxSide));
}

} // namespace

Tanim::Tanim(QWidget *parent)
    : QWidget(parent)
{
}

TFigur *Tanim::figur(int n)
{
    return n >= 1 && n <= kFiguren ? &m_figuren[size_t(n - 1)] : nullptr;
}

const TFigur *Tanim::figur(int n) const
{
    return n >= 1 && n <= kFiguren ? &m_figuren[size_t(n - 1)] : nullptr;
}

void Tanim::SetGef(int i, qint32 v)
{
    if (i >= 1 && i <= kMaxPunkte)
        m_punktliste[size_t(i - 1)].Gef = v;
}

TPunktEintrag Tanim::GetPunkt(int i) const
{
    return i >= 1 && i <= kMaxPunkte ? m_punktliste[size_t(i - 1)] : TPunktEintrag{};
}

QByteArray Tanim::PunktZeichen() const
{
    if (PunkteBuchstaben == TPunkte::keine)
        return {};
    if (PunkteBuchstaben == TPunkte::UnterStrich)
        return QByteArrayLiteral("_");
    const int letter = int(PunkteBuchstaben) - int(TPunkte::BuchstabeA);
    return QByteArray(1, char('A' + letter));
}

void Tanim::go()
{
    if (!start && !setupPass())
        return;
    composeFrame();
}

bool Tanim::setupPass()
{
    if (!Hintergrund || !Hintergrund->anzeigeImage || !Hintergrund->DatenMemo)
        return false;

    const toolkit::Lines &lines = Hintergrund->DatenMemo->lines();
    const qint32 grose = Hintergrund->grose();
    scanPoints(lines, grose);
    resize(boundedSide(lines.width(), grose), boundedSide(lines.count(), grose));
    start = true;

    // Timers and input that are waiting run now, once; they may call go again,
    // which paints a frame since start is already true, or even destroy us.
    const QPointer<Tanim> self(this);
    QCoreApplication::processEvents();
    if (!self || !Hintergrund)
        return false;

    QImage canvas(size(), QImage::Format_RGB32);
    canvas.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, m_frame);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QString text = QStringLiteral("Lade...");
        const QFontMetrics metrics(font());
        // Integer halves, as the playfield has always placed it.
        const int x = width() / 2 - metrics.horizontalAdvance(text) / 2;
        const int y = height() / 2 - metrics.height() / 2;
        painter.drawText(x, y + metrics.ascent(), text);
    }
    m_frame = canvas;
    repaint();

    Hintergrund->ANzeigen();
    return true;
}

void Tanim::scanPoints(const toolkit::Lines &lines, int grose)
{
    const QByteArray zeichen = PunktZeichen();
    if (zeichen.isEmpty())
        return;
    const char mark = zeichen.front();
    const std::vector<level::Cell> found =
        level::cellsInScanOrder(lines, [mark](char c) { return c == mark; });

    Punktanzahl = std::max(Punktanzahl, 0);
    for (const level::Cell &cell : found) {
        // A level with more points than the table holds keeps the first ones.
        if (Punktanzahl >= kMaxPunkte)
            break;
        ++Punktanzahl;
        m_punktliste[size_t(Punktanzahl - 1)] = {cell.column * grose, cell.line * grose, 0};
    }
}

void Tanim::composeFrame()
{
    try {
        if (!Hintergrund || !Hintergrund->anzeigeImage)
            throw FrameFailure();
        QImage frame(size(), QImage::Format_RGB32);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        painter.drawImage(0, 0, Hintergrund->anzeigeImage->picture());

        auto drawSprite = [&](int index, int x, int y) {
            if (!ImageList)
                throw FrameFailure();
            ImageList->draw(painter, x, y, index);
        };
        for (int n = 1; n <= kFiguren; ++n) {
            TFigur &f = m_figuren[size_t(n - 1)];
            // Only the first nine figures have a direct motion of their own.
            if (n <= 9)
                f.shiftDirectly(f.xBewegung, f.yBewegung);
            if (f.anzeigen)
                drawSprite(f.bild + f.animation, f.x(), f.y());
        }
        const int punkte = std::min(Punktanzahl, int(kMaxPunkte));
        for (int i = 0; i < punkte; ++i) {
            const TPunktEintrag &p = m_punktliste[size_t(i)];
            drawSprite(p.Gef + Punktanimation, p.x, p.y);
        }
        painter.end();
        m_frame = frame;
        update();
    } catch (...) {
        meldeFehler(Ereigniskomponente, Fehlermeldung::DirektBewegen, *this);
    }
}

void Tanim::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_frame);
}
