/*
 * Sums up a run for display: the cheese count comes from the model's points, the set and title
 * from the flow's collection or, without one, from the stock level names.
 */
#include "runprogress.h"

#include "gameflow.h"
#include "playmodel.h"

#include <algorithm>

RunProgress runProgress(const GameFlow &flow, const PlayModel &model)
{
    RunProgress progress;
    // The count is clamped to 0 … kMaxPoints because first() must not be asked for more entries
    // than there are.
    const auto points = model.points().first(size_t(std::clamp(model.Punktanzahl, 0, PlayModel::kMaxPoints)));
    progress.cheeseLeft =
        int(std::count_if(points.begin(), points.end(), [](const TPunktEintrag &point) { return point.Gef == 0; }));
    // The cheese is already counted here, so an own or test level returns with just its names
    // empty.
    const levelsequence::Modes &modes = flow.session().modes();
    if (modes.ownLevel || modes.testLevel)
        return progress;
    // Once the last level is won the count runs one past it.
    const int number = std::min(modes.levelNumber, modes.lastLevel);
    if (const std::optional<LevelCollection> &collection = flow.collection()) {
        progress.setName = collection->name;
        progress.title = collection->levelTitle(number);
    } else {
        progress.setName = levelsequence::stockSetName(modes.twoPlayers);
        progress.title = levelsequence::stockLevelTitle(number, modes.twoPlayers);
    }
    return progress;
}
