/*
 * Holds a level's figures and points and advances them frame by frame. While start is false, go
 * first sets the level up by finding the points and measuring the field. It then hands the frame
 * to the view or, without one, applies the figures' own motion itself. Setting start to false from
 * outside makes the next go set the level up again.
 */
#include "playmodel.h"

#include "levelbounds.h"
#include "levelgeometry.h"
#include "memo.h"

#include <algorithm>
#include <vector>

PlayModel::PlayModel(QObject *parent)
    : QObject(parent)
{
}

const toolkit::Lines &PlayModel::lines() const
{
    // Static, so the reference returned stays valid after the call.
    static const toolkit::Lines none;
    return m_levelText ? m_levelText->lines() : none;
}

void PlayModel::setCellSize(qint32 v)
{
    if (v > 0)
        m_cellSize = v;
}

TFigur *PlayModel::figur(int n)
{
    return n >= 1 && n <= kFigureCount ? &m_figures[size_t(n - 1)] : nullptr;
}

const TFigur *PlayModel::figur(int n) const
{
    return n >= 1 && n <= kFigureCount ? &m_figures[size_t(n - 1)] : nullptr;
}

void PlayModel::moveByOwnMotion(int n)
{
    if (n < 1 || n > kOwnMotionFigures)
        return;
    TFigur &f = m_figures[size_t(n - 1)];
    f.shiftDirectly(f.xBewegung, f.yBewegung);
}

void PlayModel::SetGef(int i, qint32 v)
{
    if (i >= 1 && i <= kMaxPoints)
        m_points[size_t(i - 1)].Gef = v;
}

TPunktEintrag PlayModel::GetPunkt(int i) const
{
    return i >= 1 && i <= kMaxPoints ? m_points[size_t(i - 1)] : TPunktEintrag{};
}

QByteArray PlayModel::PunktZeichen() const
{
    if (PunkteBuchstaben == TPunkte::keine)
        return {};
    if (PunkteBuchstaben == TPunkte::UnterStrich)
        return QByteArrayLiteral("_");
    // Counts on the capitals following each other in TPunkte: BuchstabeC is 2 past BuchstabeA and
    // gives 'C'.
    const int letter = int(PunkteBuchstaben) - int(TPunkte::BuchstabeA);
    return QByteArray(1, char('A' + letter));
}

void PlayModel::go()
{
    if (!start && !setUpLevel())
        return;
    // The view applies moveByOwnMotion while it places the figures; doing it here as well would
    // move them twice.
    if (m_view) {
        m_view->showFrame();
        return;
    }
    for (int n = 1; n <= kOwnMotionFigures; ++n)
        moveByOwnMotion(n);
}

bool PlayModel::setUpLevel()
{
    if (!m_levelText || (m_view && !m_view->mayStartLevel()))
        return false;
    scanPoints();
    // Reading refuses a level beyond the bound; one that reaches us anyway
    // (typed into the editor's text) gets an empty field rather than a huge one.
    const toolkit::Lines &level = lines();
    m_fieldSize = toolkit::playfieldSize(level.width(), level.count(), m_cellSize).value_or(QSize(0, 0));
    start = true;
    // False makes go return before it uses the view again, which may be gone by now. start is
    // already true, so the next go does not repeat the setup.
    return !m_view || m_view->levelStarted();
}

void PlayModel::scanPoints()
{
    const QByteArray pointText = PunktZeichen();
    if (pointText.isEmpty())
        return;
    const char mark = pointText.front();
    const std::vector<level::Cell> found =
        level::cellsInScanOrder(lines(), [mark](char c) { return c == mark; });

    // Nothing here empties the table: new points go behind those already counted unless
    // Punktanzahl was set to 0 before. A negative count would spoil the index below.
    Punktanzahl = std::max(Punktanzahl, 0);
    for (const level::Cell &cell : found) {
        // A level with more points than the table holds keeps the first ones.
        if (Punktanzahl >= kMaxPoints)
            break;
        ++Punktanzahl;
        m_points[size_t(Punktanzahl - 1)] = {cell.column * m_cellSize, cell.line * m_cellSize, 0};
    }
}
