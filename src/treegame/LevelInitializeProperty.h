#pragma once

#include "treegame/LevelPref.h"
#include "treegame/StarChallenges.h"

#include <optional>

namespace spellbough {

/// What a tree level is: its number, its stored progress and the challenges of its three stars.
struct LevelInitializeProperty {
    explicit LevelInitializeProperty(int id) : levelID(id), pref(id) {}

    void initializeChallenge();
    /// Awards the stars that the play has earned and stores them. None is ever taken back.
    void checkAllStarChallenge(const LevelPlayingProperties& playingProperties);

    /// From 0.
    int levelID;
    LevelPref pref;
    /// Empty until first needed.
    std::optional<LevelStarChallenges> challenge;
};

} // namespace spellbough
