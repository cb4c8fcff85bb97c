#include "levelgen/generator/LevelPlan.h"

#include <algorithm>
#include <array>

namespace levelgen {
namespace {

struct Group {
    std::string_view name; ///< At most five letters, since a tab of the level map shows no more.
    std::vector<int> pageSizes;
};

const std::array<Group, 7> groups{{
    {"Field", {4, 8, 12, 12, 16}},
    {"Grove", {16, 16, 16, 16}},
    {"River", {16, 16, 16, 16}},
    {"Dunes", {16, 16, 16, 16, 16}},
    {"Coast", {16, 16, 16, 16, 16}},
    {"Peaks", {16, 16, 16, 16, 16}},
    {"Polar", {16, 16, 16, 16, 16}},
}};

struct Opening {
    std::string_view wheel;
    int answers;
};

/// The first minutes decide whether a player stays, so these wheels are not left to chance.
constexpr std::array<Opening, 16> openings{{
    {"CAT", 2},
    {"OWL", 2},
    {"TOP", 2},
    {"TEA", 3},
    {"SNOW", 3},
    {"BIRD", 3},
    {"STAR", 3},
    {"PINE", 4},
    {"WARM", 3},
    {"NEST", 4},
    {"BOAT", 3},
    {"PEAR", 4},
    {"WOLF", 4},
    {"TIDE", 4},
    {"PALM", 4},
    {"DEAR", 5},
}};

/// A stretch of levels, over which the number of answers climbs evenly.
struct Stage {
    int lastLevel;
    int smallWheel, largeWheel;
    int firstAnswers, lastAnswers;
};

constexpr std::array<Stage, 5> stages{{
    {52, 5, 5, 4, 6},
    {116, 5, 6, 6, 8},
    {199, 5, 6, 8, 9},
    {340, 6, 7, 9, 11},
    {500, 6, 7, 11, 12},
}};

constexpr int firstLoneWordLevel = 10;
constexpr int loneWordEvery = 5;
constexpr int breatherEvery = 7;
constexpr int fewestAnswers = 4;

void setDifficulty(LevelPlan& plan) {
    plan.hasLoneWord = plan.id >= firstLoneWordLevel && plan.id % loneWordEvery == 0;
    if (plan.id <= std::ssize(openings)) {
        const Opening& opening = openings[plan.id - 1];
        plan.wheel = opening.wheel;
        plan.wheelSize = static_cast<int>(opening.wheel.size());
        plan.answers = opening.answers;
        return;
    }

    const auto stage = std::ranges::lower_bound(stages, plan.id, {}, &Stage::lastLevel);
    const int before = stage == stages.begin() ? static_cast<int>(openings.size()) : std::prev(stage)->lastLevel;
    const int steps = stage->lastAnswers - stage->firstAnswers + 1;
    plan.answers = stage->firstAnswers + steps * (plan.id - before - 1) / (stage->lastLevel - before);

    // The large wheel comes every other level in a new size's first stage, then two times in three.
    const bool isNewSize = stage == stages.begin() || std::prev(stage)->largeWheel != stage->largeWheel;
    const bool isBreather = plan.id % breatherEvery == 0;
    const bool isSmall = isBreather || plan.id % (isNewSize ? 2 : 3) == 1;
    plan.wheelSize = isSmall ? stage->smallWheel : stage->largeWheel;
    if (isBreather)
        plan.answers = std::max(fewestAnswers, plan.answers * 2 / 3);
    else if (plan.wheelSize < stage->largeWheel)
        --plan.answers;
}

} // namespace

std::vector<LevelPlan> planLevels() {
    std::vector<LevelPlan> plans;
    LevelPlan plan;
    for (const Group& group : groups) {
        ++plan.group;
        plan.groupName = group.name;
        plan.pagesInGroup = static_cast<int>(group.pageSizes.size());
        plan.page = 0;
        for (int size : group.pageSizes) {
            ++plan.page;
            for (int place = 0; place < size; ++place) {
                ++plan.id;
                setDifficulty(plans.emplace_back(plan));
            }
        }
    }
    return plans;
}

} // namespace levelgen
