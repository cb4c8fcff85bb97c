#pragma once

#include "tree/foliage/LightAbsorber.h"
#include "treegame/SkyStars.h"
#include "treegame/stars/TwinkleStarController.h"

namespace spellbough {

/// The stars in a level's sky, which are the TwinkleStarControllers below its node. Each living flower lights one,
/// and a flower that finds them all lit wins the level.
class GameStarController : public SkyStars {
public:
    void addFlower(LightAbsorber& flower) override;
    /// A waiting flower takes over the star that this frees.
    void removeFlower(LightAbsorber& flower) override;
    void reset() override;

    /// Once in a play.
    Signal<> onStarsFilledAll;

private:
    struct FilledStar {
        Handle<TwinkleStarController> star;
        Handle<LightAbsorber> flower;
    };

    void onStart() override;

    std::vector<Handle<TwinkleStarController>> stars;
    std::vector<FilledStar> filledStars;
    /// Waiting for a dark star, oldest first.
    std::vector<Handle<LightAbsorber>> freeFlowers;
    bool invokedFilledAll = false;
};

} // namespace spellbough
