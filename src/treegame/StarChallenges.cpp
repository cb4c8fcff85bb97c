/*
 * Builds a level's three star challenges from a slash limit and a time limit, words them for the
 * player and checks them against a finished play. The order in which levelChallenge lists the
 * stars is a contract: limitsOf reads the limits back by position.
 */
#include "treegame/StarChallenges.h"

#include "treegame/LevelPlayingProperties.h"

#include <fmt/core.h>

namespace spellbough {

std::string CompleteWithSlashAndTime::description() const {
    return fmt::format("Complete level in {} seconds", time);
}

std::string CompleteWithSlashAndTime::winText() const {
    return fmt::format("Completed level in {} seconds", time);
}

bool CompleteWithSlashAndTime::isCorrect(const LevelPlayingProperties& playingProperties) const {
    // The limit itself still earns the star: with a limit of 10, exactly 10 seconds passes.
    return playingProperties.time.param() <= time;
}

std::string CompleteWithNumberSlash::description() const {
    return fmt::format("Complete level with {} slash", numberOfSlash);
}

std::string CompleteWithNumberSlash::winText() const {
    return fmt::format("Completed level with {} slash", numberOfSlash);
}

bool CompleteWithNumberSlash::isCorrect(const LevelPlayingProperties& playingProperties) const {
    return playingProperties.sliced.param() <= numberOfSlash;
}

// A missing star makes at() throw, and a star of another type makes the reference cast throw
// std::bad_cast.
LevelLimits limitsOf(const LevelStarChallenges& challenges) {
    return {dynamic_cast<const CompleteWithSlashAndTime&>(*challenges.stars.at(1)).time,
            dynamic_cast<const CompleteWithNumberSlash&>(*challenges.stars.at(2)).numberOfSlash};
}

LevelStarChallenges LevelData::getLevelStarChallenges(int levelID) {
    switch (levelID) {
    // Slashes come first and seconds second, so level 0 allows 3 slashes and 6 seconds.
    case 0: return levelChallenge(3, 6);
    case 1: return levelChallenge(5, 10);
    case 2: return levelChallenge(6, 15);
    case 3: return levelChallenge(6, 11);
    case 4: return levelChallenge(6, 12);
    // Every other ID, negative ones included, shares these limits.
    default: return levelChallenge(6, 13);
    }
}

LevelStarChallenges LevelData::levelChallenge(int slash, float time) {
    return {{std::make_shared<GrowTreeToReachSunLight>(), std::make_shared<CompleteWithSlashAndTime>(time),
             std::make_shared<CompleteWithNumberSlash>(slash)}};
}

} // namespace spellbough
