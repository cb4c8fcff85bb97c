// For a long run, set SPELLBOUGH_MONKEY_LIVES (each life is five minutes of game time) and, to share the work between
// processes or to repeat a life that failed, SPELLBOUGH_MONKEY_SEED:
//
//     SPELLBOUGH_MONKEY_LIVES=120 build/sanitize/bin/endurance_tests --gtest_filter='Monkey*'

#include "endurance/Monkey.h"

#include "core/StoredKeys.h"
#include "endurance/Soundness.h"
#include "support/OpenLevel.h"
#include "support/TempFolder.h"
#include "treegame/LevelPref.h"
#include "treegame/panels/LevelMenuController.h"

#include <gtest/gtest.h>

namespace spellbough {
namespace {

constexpr double lifeSeconds = 5 * 60;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

/// Often at a level that brings a popup or ends a page, and with introductions still owed.
void makeMiddleSave(Driver& driver, Random& chance) {
    const int levels[] = {4, 5, 8, 10, 12, 16, 18, 25, 52, 499, chance.range(2, 60), chance.range(60, levelCount)};
    reachLevel(chance.pick(levels));
    for (const char* flag : wordSceneIntroductions) driver.put(flag, chance.value() < 0.7f);
    driver.put(storedKeys::level1Tutorial, false);
    GameManager::currentData.Gold = chance.range(0, 1500);
    GameManager::currentData.CountBonus = 3;
    GameManager::currentData.CurrentMass = 0.25f;
}

void makeFinishedSave(Driver& driver, Random& chance) {
    reachLevel(levelCount);
    GameManager::findLevel(levelCount)->StatusLevel = StatusLevel::Complete;
    GameManager::SaveDataLevel();
    for (const char* flag : wordSceneIntroductions) driver.put(flag, false);
    for (ItemQuest& quest : GameManager::currentDataQuest.ListQuestMain) quest.CurrentQuest = quest.TagetQuest;
    GameManager::SaveDataQuest();

    UserData& player = GameManager::currentData;
    player.Gold = 20'000;
    player.CurrentMass = 0.25f;
    player.IDTreeee = GameManager::currrentTreeValue.IDCurrentTree = chance.range(1, ListTree::treeCount);
    for (DataTree& tree : GameManager::currrentTreeValue.ListDataTree) tree.isActive = tree.IDTree <= player.IDTreeee;
    GameManager::saveTrees();
    for (int id = 0; id < LevelMenuController::maxLevel; ++id) {
        LevelPref level(id);
        level.preOpen = true;
        level.saveToPref();
    }
}

/// The seed chooses the save (new, middle or finished) and the window's shape too. Gives the time spent in each scene.
std::map<std::string, double> live(int seed) {

    constexpr glm::ivec2 windows[] = {{270, 480}, {270, 585}, {360, 480}};
    Random chance(seed);
    const TempFolder dataFolder;
    Driver driver({.dataFolder = dataFolder.path(), .size = chance.pick(windows), .seed = chance.next()});
    if (const int stage = seed % 3; stage > 0) {
        (stage == 1 ? makeMiddleSave : makeFinishedSave)(driver, chance);
        GameManager::SaveData();
        driver.restart();
    }

    Monkey monkey(driver, chance.next());
    try {
        monkey.play(lifeSeconds);
    } catch (const std::exception& fault) {
        ADD_FAILURE() << "seed " << seed << ": " << fault.what() << "\nafter\n" << monkey.trail();
    }
    return monkey.secondsByScene();
}

TEST(Monkey, FindsNoCrashNoNegativeCounterAndNoDeadEnd) {
    const int firstSeed = fromEnvironment("SPELLBOUGH_MONKEY_SEED", 0);
    const int lives = fromEnvironment("SPELLBOUGH_MONKEY_LIVES", isSanitized ? 3 : 6);
    std::map<std::string, double> secondsByScene;
    for (int seed = firstSeed; seed < firstSeed + lives; ++seed) {
        // Said first, in case the life ends the process.
        std::cout << "seed " << seed << std::endl;
        for (const auto& [scene, seconds] : live(seed)) secondsByScene[scene] += seconds;
    }
    for (const auto& [scene, seconds] : secondsByScene) fmt::print("{:8.0f} s of pranks in {}\n", seconds, scene);
    if (lives < 3) return;
    for (const char* scene : {"Loading", "MainMenuNew", "GamePlayWordLast", "GamePlay", "LevelMenu"})
        EXPECT_GT(secondsByScene[scene], 0) << scene;
}

} // namespace
} // namespace spellbough
