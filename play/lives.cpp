/*
 * Counts each mouse's lives through a run and words the run's end; until start is called with a
 * positive count, lose and scoreReached change nothing and return false.
 */
#include "lives.h"

#include "gamesettings.h"

#include <QCoreApplication>

#include <algorithm>

namespace lives {

void Lives::start(int count)
{
    m_counted = count > 0;
    m_left.fill(std::clamp(count, 0, kMaxLives));
    m_thousands.fill(0);
}

bool Lives::lose(int player)
{
    int &left = m_left[index(player)];
    if (!m_counted || left == 0)
        return false;
    left -= 1;
    return left == 0;
}

bool Lives::scoreReached(int player, qint32 score)
{
    const size_t i = index(player);
    // Whole thousands, so 2,999 gives 2. As only thousands beyond those already paid count, a
    // score that falls and climbs again brings no second life.
    const qint32 thousands = std::max<qint32>(0, score / kPointsForALife);
    if (!m_counted || m_left[i] == 0 || thousands <= m_thousands[i])
        return false;
    const int before = m_left[i];
    // qint64 keeps a large jump from overflowing the sum before it is cut to kMaxLives. Thousands
    // cut off here still count as paid.
    m_left[i] = int(std::min<qint64>(kMaxLives, qint64(before) + (thousands - m_thousands[i])));
    m_thousands[i] = thousands;
    return m_left[i] != before;
}

QString gameOverText(bool twoPlayers, qint32 score1, qint32 score2)
{
    if (!twoPlayers)
        return QCoreApplication::translate("Lives", "Spiel vorbei!\nPunkte: %1").arg(score1);
    return QCoreApplication::translate("Lives", "Spiel vorbei!\nSchwarze Maus: %1 Punkte\nGraue Maus: %2 Punkte")
        .arg(score1)
        .arg(score2);
}

} // namespace lives
