/*
 * Pairs each flower with a dark star, and queues the flowers that find none. Removing a flower
 * darkens its star and adds the oldest waiting flower again, which then finds that star.
 */
#include "treegame/stars/GameStarController.h"

#include "treegame/GPC.h"

namespace spellbough {

void GameStarController::onStart() {
    GPC::instance->gameStars = this;
    const auto found = node().findAll<TwinkleStarController>(Node::Search::All);
    stars.assign(found.begin(), found.end());
    onStarsFilledAll.connect(*GPC::instance, &GPC::gamePreComplete);
}

void GameStarController::addFlower(LightAbsorber& flower) {
    const auto dark = std::ranges::find_if(stars, [](const auto& star) { return !star->isFilled(); });
    if (dark != stars.end()) {
        (*dark)->setFilled(true);
        filledStars.push_back({*dark, flower});
        return;
    }
    freeFlowers.emplace_back(flower);
    // The flag is set before the signal goes out, so further surplus flowers stay silent until
    // reset.
    if (!std::exchange(invokedFilledAll, true)) onStarsFilledAll.emit();
}

void GameStarController::removeFlower(LightAbsorber& flower) {
    const Handle<LightAbsorber> gone(flower);
    // Dead handles go too, so the front of the queue can be dereferenced below.
    std::erase_if(freeFlowers, [&gone](const auto& waiting) { return !waiting || waiting == gone; });

    const auto lit = std::ranges::find(filledStars, gone, &FilledStar::flower);
    if (lit != filledStars.end()) {
        // The star may have been destroyed before its flower, so its handle is checked first.
        if (lit->star) lit->star->setFilled(false);
        filledStars.erase(lit);
    }

    if (freeFlowers.empty()) return;
    LightAbsorber& next = *freeFlowers.front();
    freeFlowers.erase(freeFlowers.begin());
    addFlower(next);
}

void GameStarController::reset() {
    for (const FilledStar& lit : std::exchange(filledStars, {})) lit.star->setFilled(false);
    freeFlowers.clear();
    invokedFilledAll = false;
}

} // namespace spellbough
