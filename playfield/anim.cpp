#include "anim.h"

#include "Ereignis.h"
#include "levelbounds.h"
#include "levelgeometry.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Only the first nine figures have a direct motion of their own, applied as
// each frame places them.
constexpr int kOwnMotionFigures = 9;

// A frame that cannot be composed: it is abandoned and reported.
struct FrameFailure {};

} // namespace

Tanim::Tanim(QWidget *parent)
    : QWidget(parent)
{
    // Every pixel is ours (the frame, or the window colour where there is
    // none yet), so the window need not paint its background beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (m_drawing)
        composeFrame();
    else
        shiftFigures();
}

bool Tanim::setupPass()
{
    if (!Hintergrund || !Hintergrund->anzeigeImage || !Hintergrund->DatenMemo)
        return false;

    const toolkit::Lines &lines = Hintergrund->DatenMemo->lines();
    const qint32 grose = Hintergrund->grose();
    scanPoints(lines, grose);
    // Reading refuses a level beyond the bound; one that reaches us anyway
    // (typed into the editor's text) gets no picture rather than a huge one.
    resize(toolkit::playfieldSize(lines.width(), lines.count(), grose).value_or(QSize(0, 0)));
    start = true;
    if (!m_drawing)
        return true;

    // Timers and input that are waiting run now, once; they may call go again,
    // which paints a frame since start is already true, or even destroy us.
    const QPointer<Tanim> self(this);
    QCoreApplication::processEvents();
    if (!self || !Hintergrund)
        return false;

    showLoading();
    Hintergrund->ANzeigen();
    return true;
}

void Tanim::showLoading()
{
    QImage &canvas = m_kept.canvas(size(), palette().color(QPalette::Window));
    if (canvas.isNull())
        return; // an empty playfield has nothing to write on
    {
        QPainter painter(&canvas);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QString text = QStringLiteral("Lade...");
        const QFontMetrics metrics(font());
        // Integer halves, as the playfield has always placed it.
        const int x = width() / 2 - metrics.horizontalAdvance(text) / 2;
        const int y = height() / 2 - metrics.height() / 2;
        painter.drawText(x, y + metrics.ascent(), text);
    }
    repaint();
}

void Tanim::scanPoints(const toolkit::Lines &lines, int grose)
{
    const QByteArray pointText = PunktZeichen();
    if (pointText.isEmpty())
        return;
    const char mark = pointText.front();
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
        placeSprites();
        const playfield::FrameScene scene{Hintergrund->anzeigeImage->picture(), ImageList, m_figurePlaces,
                                          m_pointPlaces};
        const QRegion changed = m_kept.show(scene, size());
        // A frame is due now: painting at once spares posting an update
        // request and waking the event loop for it on every tick.
        if (!changed.isEmpty())
            repaint(changed);
    } catch (...) {
        reportError(Ereigniskomponente, failure::kDirectMove, *this);
    }
}

void Tanim::placeSprites()
{
    for (int n = 1; n <= kFiguren; ++n) {
        TFigur &f = m_figuren[size_t(n - 1)];
        if (n <= kOwnMotionFigures)
            f.shiftDirectly(f.xBewegung, f.yBewegung);
        playfield::SpritePlace &place = m_figurePlaces[size_t(n - 1)];
        place = {};
        if (!f.anzeigen)
            continue;
        // Without a sprite set the frame stops here; the moves before it stay.
        if (!ImageList)
            throw FrameFailure();
        place = {f.bild + f.animation, QPoint(f.x(), f.y())};
    }
    const int count = std::clamp(Punktanzahl, 0, int(kMaxPunkte));
    if (count > 0 && !ImageList)
        throw FrameFailure();
    m_pointPlaces.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const TPunktEintrag &p = m_punktliste[size_t(i)];
        m_pointPlaces[size_t(i)] = {p.Gef + Punktanimation, QPoint(p.x, p.y)};
    }
}

// The figures' own motion, which a frame applies as it places them.
void Tanim::shiftFigures()
{
    for (int n = 1; n <= kOwnMotionFigures; ++n) {
        TFigur &f = m_figuren[size_t(n - 1)];
        f.shiftDirectly(f.xBewegung, f.yBewegung);
    }
}

void Tanim::paintEvent(QPaintEvent *event)
{
    // Only the parts asked for: a tick updates the squares that changed.
    QPainter painter(this);
    const QImage &frame = m_kept.image();
    for (const QRect &part : event->region()) {
        if (!frame.rect().contains(part))
            painter.fillRect(part, palette().window());
        painter.drawImage(part.topLeft(), frame, part & frame.rect());
    }
}
