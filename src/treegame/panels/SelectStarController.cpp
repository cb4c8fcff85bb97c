/*
 * Shows a level's limits on its card and holds the callback for the play button. The chosen star
 * is kept here and handed to that callback.
 */
#include "treegame/panels/SelectStarController.h"

#include "treegame/LevelInitializeProperty.h"
#include "treegame/panels/LevelCard.h"

namespace spellbough {

void SelectStarController::popupSelectStar(std::function<void(int)> onPlay, const LevelInitializeProperty& level,
                                           const std::vector<std::string>& /*descibeStar1*/) {
    onLevelStarSelected = std::move(onPlay);
    node().setActive(true);
    show();
    const LevelLimits limits = limitsOf(level.challenge.value());
    fillLevelCard(node(), level, limits.seconds, limits.slashes, 0);
}

void SelectStarController::setCurrentStar(int starID) {
    currentStar = starID;
    anim().setInt("star", starID);
}

void SelectStarController::playButton() {
    // The callback is taken out before it runs, so a second press finds nothing to call. The next
    // popupSelectStar supplies a new one.
    if (const auto play = std::exchange(onLevelStarSelected, nullptr)) play(currentStar);
}

} // namespace spellbough
