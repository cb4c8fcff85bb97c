#pragma once

#include "engine/platform/Json.h"
#include "treegame/daily/KnownClass.h"

namespace spellbough {

struct LevelPlayingProperties;

/// A daily challenge of the tree levels.
class ChallengeFunction : public KnownClass {
public:
    virtual std::string description() const = 0;
    /// From 0 to 1.
    virtual float donePercentage() const = 0;
    virtual void newLevelPass(const LevelPlayingProperties& playingProperty) = 0;

    virtual Json toJson() const = 0;
    /// Throws std::runtime_error for a damaged record.
    virtual void read(const JsonReader& record) = 0;
};

/// Pass a number of levels.
class Challenge_GrowNumberTree final : public ChallengeFunction {
public:
    static constexpr std::string_view name = "Challenge_GrowNumberTree";

    explicit Challenge_GrowNumberTree(int trees) : numberOfTree(trees) {}

    std::string_view className() const override { return name; }
    std::string description() const override;
    float donePercentage() const override { return static_cast<float>(currentTree) / static_cast<float>(numberOfTree); }
    void newLevelPass(const LevelPlayingProperties& /*playingProperty*/) override { ++currentTree; }
    Json toJson() const override;
    void read(const JsonReader& record) override;

    int numberOfTree;
    int currentTree = 0;
};

using Challenges = std::vector<std::shared_ptr<ChallengeFunction>>;

namespace ChallengeData {
/// A day's set.
Challenges newChallenges();
} // namespace ChallengeData

} // namespace spellbough
