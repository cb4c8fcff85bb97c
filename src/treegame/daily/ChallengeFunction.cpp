/*
 * Defines the tree-growing challenge and builds a day's set of them. A new challenge gets its goal
 * from the constant here, while a stored one gets goal and progress through read, which takes the
 * same two keys that toJson writes.
 */
#include "treegame/daily/ChallengeFunction.h"

#include <fmt/core.h>

namespace spellbough {

namespace {

constexpr int challengesInADay = 3;
constexpr int treesToGrow = 10;

// The unary plus turns the lambda into a plain function pointer, so that further makers could
// share the array's element type.
constexpr std::array challengesGenerator{
    +[]() -> std::shared_ptr<ChallengeFunction> { return std::make_shared<Challenge_GrowNumberTree>(treesToGrow); }};

} // namespace

std::string Challenge_GrowNumberTree::description() const {
    return fmt::format("Grow {} tree to reach the Sunlight", numberOfTree);
}

Json Challenge_GrowNumberTree::toJson() const {
    return {{"numberOfTree", numberOfTree}, {"currentTree", currentTree}};
}

void Challenge_GrowNumberTree::read(const JsonReader& record) {
    numberOfTree = record["numberOfTree"].integer(1);
    currentTree = record.integer("currentTree", 0);
}

Challenges ChallengeData::newChallenges() {
    Challenges challenges(challengesInADay);
    // The maker runs once for each place, so the three challenges are separate objects that keep
    // their own progress.
    std::ranges::generate(challenges, challengesGenerator.front());
    return challenges;
}

} // namespace spellbough
