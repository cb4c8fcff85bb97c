/*
 * Judges a play against the level's challenges, which are fetched on first use.
 */
#include "treegame/LevelInitializeProperty.h"

namespace spellbough {

void LevelInitializeProperty::initializeChallenge() {
    if (!challenge) challenge = LevelData::getLevelStarChallenges(levelID);
}

void LevelInitializeProperty::checkAllStarChallenge(const LevelPlayingProperties& playingProperties) {
    initializeChallenge();
    for (std::size_t i = 0; i < challenge->stars.size(); ++i) {
        StarChallengeFunctions& star = *challenge->stars[i];
        // Stars already held are skipped, so their reward is not applied again: from 1,0,0,
        // meeting challenges one and three rewards only three.
        if (pref.stars.at(i) || !star.isCorrect(playingProperties)) continue;
        pref.stars[i] = true;
        star.applyChallengeReward();
    }
    pref.saveToPref();
}

} // namespace spellbough
