#include "anim.h"

#include "Ereignis.h"
#include "sharpimage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// A frame that cannot be composed: it is abandoned and reported.
struct FrameFailure {};

} // namespace

Tanim::Tanim(QWidget *parent)
    : QWidget(parent)
{
    m_model.setView(this);
    // Every pixel is ours (the frame, or the window colour where there is
    // none yet), so the window need not paint its background beneath first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Tanim::~Tanim()
{
    m_model.setView(nullptr);
}

bool Tanim::mayStartLevel() const
{
    return Hintergrund && Hintergrund->anzeigeImage && Hintergrund->DatenMemo;
}

bool Tanim::levelStarted()
{
    resize(m_model.fieldSize());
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

void Tanim::showFrame()
{
    if (!m_drawing) {
        for (int n = 1; n <= PlayModel::kOwnMotionFigures; ++n)
            m_model.moveByOwnMotion(n);
        return;
    }
    composeFrame();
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
        m_model.moveByOwnMotion(n);
        const TFigur &f = *m_model.figur(n);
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
        const TPunktEintrag p = m_model.GetPunkt(i + 1);
        m_pointPlaces[size_t(i)] = {p.Gef + Punktanimation, QPoint(p.x, p.y)};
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
        toolkit::drawSharp(painter, part.topLeft(), frame, part);
    }
}

void setUpAnimator(Tanim &anim)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(32);
    font.setBold(true);
    font.setItalic(true);
    anim.setFont(font);
    QPalette palette = anim.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    anim.setPalette(palette);
}
