#include "anim.h"

#include "Ereignis.h"
#include "sharpimage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A frame that cannot be composed: it is abandoned and reported.
struct FrameFailure {};

// A level shown whole up to four fields of the game's size keeps its whole
// frame; a larger one only the part around what is shown, with this margin
// on each side (whole cells), and reads or paints more than this in pieces,
// so its frame costs what the window shows, not the level's area.
constexpr qint64 kWholeLevelPixels = 4 * 700 * 520;
constexpr int kCell = playfield::KeptFrame::kSquare;
constexpr int kKeptMargin = 8 * kCell;
constexpr int kKeptPiece = 1024;
// What is shown is kept with a part read close to it while both together stay below this.
constexpr qint64 kMaxKeptPixels = 2560 * 1600;
// The smoothing at a fractional screen factor reads this far around a part.
constexpr int kSmoothingMargin = 2 * toolkit::kSharpGrid;

} // namespace

Tanim::Tanim(QWidget *parent)
    : QWidget(parent)
{
    m_model.setView(this);
    m_backgroundSource = [this](QImage &picture, const QRect &part, QPoint at) {
        if (m_mazeBuilt && Hintergrund) {
            Hintergrund->drawPart(part, picture, at);
            return;
        }
        // A maze that failed to build shows blank, as a failed whole picture does.
        QPainter(&picture).fillRect(QRect(at, part.size()), Qt::white);
    };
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
    m_follow.reset(m_model.fieldSize(), m_place, m_model.figureBox());
    resize(m_follow.viewSize());
    if (!m_drawing)
        return true;

    // Timers and input that are waiting run now, once; they may call go again,
    // which paints a frame since start is already true, or even destroy us.
    const QPointer<Tanim> self(this);
    QCoreApplication::processEvents();
    if (!self || !Hintergrund)
        return false;

    m_keptShowsScene = false;
    if (!m_follow.follows()) {
        // A view of a larger level before lets go of its parts.
        for (PaneFrame &pane : m_paneFrames)
            pane = {};
        const QRect kept = keptAreaAround(QRect());
        // The last level's picture stays under "Lade..." only where it lies alike.
        if (kept.topLeft() != m_keptArea.topLeft())
            m_kept.release();
        m_keptArea = kept;
        showLoading();
    } else {
        m_kept.release();
        m_keptArea = QRect();
        // The last level's pictures go, their memory stays for this one's.
        for (PaneFrame &pane : m_paneFrames) {
            pane.kept.forget();
            pane.area = QRect();
        }
    }
    m_shownPanes.clear();
    // Only the maze is checked: the frames draw it straight in as they are
    // painted, only the parts shown, so the start takes no longer than the first frame.
    m_mazeBuilt = Hintergrund->checkMaze();
    emit levelShown();
    return true;
}

void Tanim::releaseLevelPictures()
{
    m_kept.release();
    m_keptArea = QRect();
    m_keptShowsScene = false;
    for (PaneFrame &pane : m_paneFrames)
        pane = {};
    m_shownPanes.clear();
    if (Hintergrund)
        Hintergrund->releasePicture();
}

void Tanim::showFrame()
{
    if (!m_drawing) {
        for (int n = 1; n <= PlayModel::kOwnMotionFigures; ++n)
            m_model.moveByOwnMotion(n);
        return;
    }
    if (m_follow.follows())
        composeView();
    else
        composeFrame();
    emit frameShown();
}

void Tanim::showLoading()
{
    QImage &canvas = m_kept.canvas(m_keptArea.size(), palette().color(QPalette::Window));
    if (canvas.isNull())
        return; // an empty playfield has nothing to write on
    // Laid out once per font: every level start shows the same words.
    if (m_loadingText.text().isEmpty() || m_loadingFont != font()) {
        m_loadingFont = font();
        m_loadingText = QStaticText(tr("Lade..."));
        m_loadingText.setTextFormat(Qt::PlainText);
        m_loadingText.prepare(QTransform(), m_loadingFont);
        const QFontMetrics metrics(m_loadingFont);
        m_loadingSize = QSize(metrics.horizontalAdvance(m_loadingText.text()), metrics.height());
    }
    // Integer halves, as the playfield has always placed it.
    const int x = width() / 2 - m_loadingSize.width() / 2;
    const int y = height() / 2 - m_loadingSize.height() / 2;
    {
        QPainter painter(&canvas);
        painter.setFont(m_loadingFont);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawStaticText(QPoint(x, y) - m_keptArea.topLeft(), m_loadingText);
    }
    const QRect written = QRect(QPoint(x, y), m_loadingSize).adjusted(-4, -4, 4, 4);
    // Shown at once, before the maze is built; the rest of the field is
    // painted with the first frame.
    repaint(written & rect());
}

void Tanim::composeFrame()
{
    try {
        if (!Hintergrund || !Hintergrund->anzeigeImage)
            throw FrameFailure();
        placeSprites();
        const QRegion changed = showKept();
        m_keptShowsScene = true;
        // Painted when the event loop comes round, never waiting for the screen here.
        if (!changed.isEmpty())
            update(changed.translated(m_keptArea.topLeft()));
    } catch (...) {
        reportError(Ereigniskomponente, failure::kDirectMove, *this);
    }
}

void Tanim::composeView()
{
    try {
        if (!Hintergrund)
            throw FrameFailure();
        placeSprites();
        followMice();
        const std::vector<playfield::ViewPane> &panes = m_follow.panes();
        const bool sameLayout = panes.size() == m_shownPanes.size()
                             && std::equal(panes.begin(), panes.end(), m_shownPanes.begin(),
                                           [](const auto &a, const auto &b) { return a.screen == b.screen; });
        if (!sameLayout)
            update(); // the divider comes or goes
        for (size_t i = 0; i < panes.size(); ++i) {
            const playfield::ViewPane &pane = panes[i];
            PaneFrame &frame = m_paneFrames[i];
            const QRect shown(pane.origin, pane.screen.size());
            const QPoint fromArea = shown.topLeft() - frame.area.topLeft();
            const bool onGrid = fromArea.x() % toolkit::kSharpGrid == 0 && fromArea.y() % toolkit::kSharpGrid == 0;
            // A new area is composed only where it is shown: the strips
            // coming into view and the squares that change.
            if (!frame.area.contains(shown) || !onGrid)
                frame.area = keptArea(shown, frame.area.isValid() ? pane.origin - frame.shownOrigin : QPoint());
            const playfield::FrameScene scene{QImage(), ImageList, m_figurePlaces, m_pointPlaces, true,
                                              &m_backgroundSource};
            const QRegion changed = frame.kept.show(scene, frame.area.size(), frame.area.topLeft());
            if (!sameLayout)
                continue;
            if (pane.origin != frame.shownOrigin) {
                // The pixels still in view move on screen and only the strip
                // that comes into view is painted; all of it where they
                // cannot move by whole device pixels.
                const QPoint delta = frame.shownOrigin - pane.origin;
                const QRect moving = movingPart(pane.screen, delta);
                if (moving.isEmpty()) {
                    update(pane.screen);
                } else {
                    scroll(delta.x(), delta.y(), moving);
                    // Edges between device pixels (a half's, at a fractional factor) are painted anew.
                    const QRegion edges = QRegion(pane.screen) - moving;
                    if (!edges.isEmpty())
                        update(edges);
                }
            }
            if (!changed.isEmpty()) {
                const QPoint toScreen = frame.area.topLeft() - pane.origin + pane.screen.topLeft();
                update(changed.translated(toScreen) & pane.screen);
            }
        }
        for (size_t i = 0; i < panes.size(); ++i)
            m_paneFrames[i].shownOrigin = panes[i].origin;
        // A half no longer shown lets go of its pictures.
        for (size_t i = panes.size(); i < m_paneFrames.size(); ++i)
            m_paneFrames[i] = {};
        m_shownPanes = panes;
    } catch (...) {
        reportError(Ereigniskomponente, failure::kDirectMove, *this);
    }
}

const QImage &Tanim::frame(const QRect &part) const
{
    keepAround(part);
    m_kept.prepare(part.translated(-m_keptArea.topLeft()));
    return m_kept.image();
}

void Tanim::keepAround(const QRect &part) const
{
    if (m_follow.follows() || !m_keptShowsScene)
        return;
    const QRect needed = part.adjusted(-kSmoothingMargin, -kSmoothingMargin, kSmoothingMargin, kSmoothingMargin) & rect();
    if (needed.isEmpty() || m_keptArea.contains(needed))
        return;
    m_keptArea = keptAreaAround(part);
    showKept();
}

QRect Tanim::keptAreaAround(const QRect &part) const
{
    const QRect level = rect();
    if (qint64(level.width()) * level.height() <= kWholeLevelPixels)
        return level;
    const QRect shown = (isVisible() ? visibleRegion().boundingRect() : m_shownArea) & level;
    QRect around = part & level;
    if (around.isEmpty()) {
        around = shown.isEmpty() ? QRect(0, 0, 1, 1) : shown;
    } else if (!shown.isEmpty()) {
        // What is shown stays kept with a part read close to it, so that
        // scrolling on reuses the frame; a part far off (a picture of the
        // whole level taken piece by piece) is kept alone.
        const QRect both = around | shown;
        const bool close = shown.adjusted(-kKeptMargin, -kKeptMargin, kKeptMargin, kKeptMargin).intersects(around);
        if (close && qint64(both.width()) * both.height() <= kMaxKeptPixels)
            around = both;
    }
    // On whole cells, which are whole sharp patches: at every quarter screen
    // factor the kept part's pixels meet the device pixels as the level's do.
    // Of the same size wherever it lies, pushed inside the level at its
    // edges: a kept part that moves on reuses the memory of its pictures.
    auto span = [](int from, int length, int levelLength) {
        const int start = std::max(0, from - kKeptMargin) / kCell * kCell;
        // One cell more than the margins need: room for the start's alignment.
        const int kept = std::min((length + 2 * kKeptMargin + kCell - 1) / kCell * kCell + kCell, levelLength);
        return std::pair(std::clamp(start, 0, levelLength - kept), kept);
    };
    const auto [left, width] = span(around.left(), around.width(), level.width());
    const auto [top, height] = span(around.top(), around.height(), level.height());
    return QRect(left, top, width, height);
}

QRegion Tanim::showKept() const
{
    // The same scene over another part of the level. What the window shows
    // stays right: each part is composed anew as it is painted or read.
    const playfield::FrameScene scene{QImage(), ImageList, m_figurePlaces, m_pointPlaces, false,
                                      &m_backgroundSource};
    return m_kept.show(scene, m_keptArea.size(), m_keptArea.topLeft());
}

void Tanim::followMice()
{
    std::vector<QPoint> mice;
    for (int n : {1, 2}) {
        const TFigur &f = *m_model.figur(n);
        if (f.anzeigen)
            mice.push_back(QPoint(f.x(), f.y()));
    }
    if (mice.size() == 1)
        m_follow.follow(mice[0], std::nullopt);
    else if (mice.size() == 2)
        m_follow.follow(mice[0], mice[1]);
}

QRect Tanim::movingPart(const QRect &part, QPoint delta) const
{
    if (std::abs(delta.x()) >= part.width() || std::abs(delta.y()) >= part.height())
        return {};
    const qreal factor = devicePixelRatioF();
    if (toolkit::isWholeFactor(factor))
        return part;
    // At a fractional screen factor only by whole sharp patches, which keep
    // their device pixels, and only within edges that lie on device pixels
    // of the window: each edge moved inwards to the nearest such one, which
    // is at most a sharp patch away at every quarter factor.
    if (delta.x() % toolkit::kSharpGrid != 0 || delta.y() % toolkit::kSharpGrid != 0)
        return {};
    const QPoint inWindow = mapTo(window(), QPoint(0, 0));
    auto inward = [factor](int edge, int offset, int direction) {
        for (int i = 0; i < toolkit::kSharpGrid; ++i) {
            const qreal device = (edge + offset + direction * i) * factor;
            if (qFuzzyCompare(std::round(device) + 1, device + 1))
                return std::optional<int>(edge + direction * i);
        }
        return std::optional<int>();
    };
    const auto left = inward(part.left(), inWindow.x(), 1);
    const auto top = inward(part.top(), inWindow.y(), 1);
    const auto right = inward(part.right() + 1, inWindow.x(), -1);
    const auto bottom = inward(part.bottom() + 1, inWindow.y(), -1);
    if (!left || !top || !right || !bottom)
        return {};
    const QRect moving(QPoint(*left, *top), QPoint(*right - 1, *bottom - 1));
    if (std::abs(delta.x()) >= moving.width() || std::abs(delta.y()) >= moving.height())
        return {};
    return moving;
}

QRect Tanim::keptArea(const QRect &shown, QPoint motion) const
{
    // Sixteen cells of margin along each axis, most of them where the view
    // is heading: a view gliding after a mouse needs a new area every
    // fourteen cells or so, and then mostly reuses the old one's picture.
    const int cell = std::max(1, m_model.cellSize());
    auto margins = [cell](int towards) {
        const int ahead = towards == 0 ? 8 : 14;
        const int behind = 16 - ahead;
        return towards < 0 ? std::pair(ahead * cell, behind * cell) : std::pair(behind * cell, ahead * cell);
    };
    const auto [left, right] = margins(motion.x());
    const auto [top, bottom] = margins(motion.y());
    const QRect level(QPoint(0, 0), m_model.fieldSize());
    QRect area = shown.adjusted(0, 0, right, bottom) & level;
    // Its corner a whole number of sharp patches from the view's: at every
    // quarter screen factor the frame then lies on whole device pixels, and
    // pixels moved on screen match those painted new.
    auto before = [](int from, int margin) {
        return from - std::min(from, margin) / toolkit::kSharpGrid * toolkit::kSharpGrid;
    };
    area.setLeft(before(shown.left(), left));
    area.setTop(before(shown.top(), top));
    return area;
}

void Tanim::placeSprites()
{
    for (int n = 1; n <= kFigureCount; ++n) {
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
    const int count = std::clamp(Punktanzahl, 0, int(kMaxPoints));
    if (count > 0 && !ImageList)
        throw FrameFailure();
    m_pointPlaces.resize(size_t(count));
    const auto points = m_model.points();
    for (int i = 0; i < count; ++i) {
        const TPunktEintrag &p = points[size_t(i)];
        m_pointPlaces[size_t(i)] = {p.Gef + Punktanimation, QPoint(p.x, p.y)};
    }
}

void Tanim::paintEvent(QPaintEvent *event)
{
    // Only the parts asked for: a tick updates the squares that changed.
    // Each is painted under its own rectangle: under the region as a whole
    // Qt blends large pictures span by span on helper threads, which costs
    // far more than the plain copy a rectangle allows.
    QPainter painter(this);
    if (m_follow.follows()) {
        paintView(painter, event->region());
        return;
    }
    if (m_keptArea == rect()) {
        paintFrame(painter, m_kept, event->region(), QPoint());
        return;
    }
    // Of a level kept in part, piece by piece: each piece is kept in its turn.
    for (const QRect &part : event->region())
        for (int y = part.top(); y <= part.bottom(); y += kKeptPiece)
            for (int x = part.left(); x <= part.right(); x += kKeptPiece) {
                const QRect piece = QRect(x, y, kKeptPiece, kKeptPiece) & part;
                keepAround(piece);
                paintFrame(painter, m_kept, QRegion(piece), -m_keptArea.topLeft());
            }
}

void Tanim::paintFrame(QPainter &painter, playfield::KeptFrame &kept, const QRegion &region, QPoint toFrame)
{
    const QImage &image = kept.image();
    const qreal factor = devicePixelRatioF();
    const bool wholeFactor = toolkit::isWholeFactor(factor);
    // A field kept whole keeps its sharp picture at a fractional factor as
    // well: a tick makes sharp only the squares that changed, and paints
    // from it pixel for pixel. (Quarter steps only: there the frame's sharp
    // patches lie on whole device pixels.)
    const bool quarterStep = toolkit::isWholeFactor(factor * toolkit::kSharpGrid);
    const bool fromSharp = !wholeFactor && quarterStep && factor > 1 && &kept == &m_kept && m_keptArea == rect();
    // At a fractional factor the smoothing sees a margin around the part.
    const int margin = wholeFactor ? 0 : 2 * toolkit::kSharpGrid;
    for (const QRect &part : region) {
        painter.setClipRect(part);
        const QRect source = part.translated(toFrame);
        if (fromSharp) {
            const QRect patch = toolkit::sharpGridAround(source) & image.rect();
            const QImage &sharp = kept.sharp(source, factor);
            if (!image.rect().contains(source))
                painter.fillRect(part, palette().window());
            painter.drawImage(QPointF(patch.topLeft() - toFrame), sharp, toolkit::sharpDeviceRect(patch, factor));
            continue;
        }
        kept.prepare(source.adjusted(-margin, -margin, margin, margin));
        if (!image.rect().contains(source))
            painter.fillRect(part, palette().window());
        toolkit::drawSharp(painter, part.topLeft(), image, source);
    }
}

void Tanim::paintView(QPainter &painter, const QRegion &region)
{
    QRegion rest = region;
    for (size_t i = 0; i < m_shownPanes.size(); ++i) {
        const playfield::ViewPane &pane = m_shownPanes[i];
        PaneFrame &frame = m_paneFrames[i];
        const QPoint toFrame = pane.origin - frame.area.topLeft() - pane.screen.topLeft();
        paintFrame(painter, frame.kept, region & pane.screen, toFrame);
        rest -= pane.screen;
    }
    // The divider between the halves, and anything not yet composed.
    painter.setClipping(false);
    for (const QRect &part : rest)
        painter.fillRect(part, m_shownPanes.size() == 2 ? QColor(Qt::black) : palette().color(QPalette::Window));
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
