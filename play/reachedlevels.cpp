/*
 * Keeps the highest level reached per set as text in a state file and gives it back limited to the
 * levels there are. Callers build a key with stockSet() or collectionSet() and pass it to
 * reached() or reach(), which both read through keptLevel().
 */
#include "reachedlevels.h"

#include "levelcollection.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("Erreicht/");

// The level kept for `key`, or 0 when there is none that can be used.
int keptLevel(const toolkit::StateFile &state, const QString &key)
{
    bool ok = false;
    const int level = state.value(key).value_or(QString()).trimmed().toInt(&ok);
    return ok ? std::max(level, 0) : 0;
}

} // namespace

ReachedLevels::ReachedLevels(toolkit::StateFile state)
    : m_state(std::move(state))
{
}

QString ReachedLevels::stockSet(bool twoPlayers)
{
    return kGroup + (twoPlayers ? QStringLiteral("lev") : QStringLiteral("ein"));
}

QString ReachedLevels::collectionSet(const LevelCollection &collection)
{
    return kGroup + QStringLiteral("Sammlung-") + collections::placeId(collection.folder);
}

int ReachedLevels::reached(const QString &set, int lastLevel) const
{
    // std::clamp needs an upper bound no lower than the lower one, hence the inner max. A kept 7
    // with lastLevel 5 gives 5; a kept 0 gives 1.
    return std::clamp(keptLevel(m_state, set), 1, std::max(lastLevel, 1));
}

std::optional<QString> ReachedLevels::reach(const QString &set, int level)
{
    // Compares with the unclamped value, where an unplayed set counts as 0, so reaching level 1 is
    // written.
    if (level <= keptLevel(m_state, set))
        return std::nullopt;
    return m_state.setValue(set, QString::number(level));
}
