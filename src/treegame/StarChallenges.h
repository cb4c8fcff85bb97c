#pragma once

#include <memory>
#include <string>
#include <vector>

namespace spellbough {

struct LevelPlayingProperties;

/// What one of a level's stars asks of the finished play.
class StarChallengeFunctions {
public:
    virtual ~StarChallengeFunctions() = default;

    /// The challenge as a task, and as done.
    virtual std::string description() const = 0;
    virtual std::string winText() const = 0;
    virtual bool isCorrect(const LevelPlayingProperties& playingProperties) const = 0;
    /// Called once, when the star is first earned.
    virtual void applyChallengeReward() {}
};

/// Every completed level earns this one.
struct GrowTreeToReachSunLight final : StarChallengeFunctions {
    std::string description() const override { return "Grow tree to reach Sunlight"; }
    std::string winText() const override { return description(); }
    bool isCorrect(const LevelPlayingProperties& /*playingProperties*/) const override { return true; }
};

/// Despite its name, only the time counts.
struct CompleteWithSlashAndTime final : StarChallengeFunctions {
    explicit CompleteWithSlashAndTime(float limit) : time(limit) {}
    std::string description() const override;
    std::string winText() const override;
    bool isCorrect(const LevelPlayingProperties& playingProperties) const override;

    float time;
};

struct CompleteWithNumberSlash final : StarChallengeFunctions {
    explicit CompleteWithNumberSlash(int limit) : numberOfSlash(limit) {}
    std::string description() const override;
    std::string winText() const override;
    bool isCorrect(const LevelPlayingProperties& playingProperties) const override;

    int numberOfSlash;
};

/// A level's challenges, in the order of its stars.
struct LevelStarChallenges {
    std::vector<std::shared_ptr<StarChallengeFunctions>> stars;
};

/// What the second and the third star allow.
struct LevelLimits {
    float seconds;
    int slashes;
};

LevelLimits limitsOf(const LevelStarChallenges& challenges);

/// The levels' limits.
namespace LevelData {
LevelStarChallenges getLevelStarChallenges(int levelID);
LevelStarChallenges levelChallenge(int slash, float time);
} // namespace LevelData

} // namespace spellbough
