/*
 * Builds a board scene with counters on its signals, and gives the tests a player's actions:
 * reaching and entering a level, swiping words, and coming back after a kill. Checks read either
 * the live board or the stored records, which shows whether a change was saved in time.
 */
#include "BoardTest.h"

#include "engine/render/Camera.h"
#include "support/OpenLevel.h"

namespace spellbough {

BoardTest::BoardTest() {
    const auto build = [this](Node& scene) {
        Camera::addMain(scene);
        const WordLayers layers(scene);
        auto& links = scene.addChild("links").add<BoardLinks>();
        links.ShowWin.connect([this] { ++wins; });
        links.iUpdateWarning.connect([this] { ++nudges; });
        links.PanelGoldGift.Show.connect([this](int gold) { giftedGold += gold; });
        view.emplace(buildBoard(layers, Color{}));
    };
    world.scenes.add(ObjectTag::SceneGamePlay, {build, {}});
    // An empty menu, so that a test can leave the board and have its scene replaced.
    world.scenes.add(ObjectTag::SceneMainMenu, {[](Node& /*scene*/) {}, {}});

    GameManager::currentDataQuest = {};
    // One quest per type, at the index of its value, which storedQuestCount relies on.
    for (int type = 0; type <= highestValue(TypeQuest{}); ++type) {
        GameManager::currentDataQuest.ListQuestMain.emplace_back().typeQuest = static_cast<TypeQuest>(type);
    }
    GameManager::SaveDataQuest();
}

namespace {

void rewriteLevel(int id, const char* code) {
    LevelDataWord& record = *GameManager::findLevel(id);
    record.Word = "STAR";
    record.Code = code;
    // ART is in this list but in no line of the crossword grid, so a test can swipe a valid word
    // that is no answer there.
    record.AllWord = "star\nSAT\nRAT\nART\nTAR\nRATS\nARTS\nTARS\nTSAR\n";
}

} // namespace

void BoardTest::reach(int id, const char* code) {
    reachLevel(id);
    rewriteLevel(id, code);
}

void BoardTest::enter(int id, float settleSeconds) {
    loadLevel(id);
    step(2);
    run(settleSeconds);
}

void BoardTest::play(int id, const char* code) {
    reach(id, code);
    enter(id);
}

void BoardTest::killAndReturn(int id, const char* code) {
    // The board has to be gone before the records are read again, or it would go on working with
    // the old ones. The reload also replaces the test's letters and grid in memory, so they are
    // written once more.
    world.scenes.load(ObjectTag::SceneMainMenu);
    step();
    reloadRecords();
    rewriteLevel(id, code);
    enter(id);
}

Vec2 BoardTest::tile(char letter) {
    return level().ParentKeyWord->at(std::string(1, letter)).get<WordController>()->screenPosition();
}

void BoardTest::trace(std::string_view word) {
    // Keeps swipes in a row apart. A test that must act sooner has to call down, move and up
    // itself.
    run(0.3f);
    down(tile(word.front()));
    // Tiles are found by their letter, so a word can only use letters of the wheel, each once.
    for (const char letter : word.substr(1)) move(tile(letter));
}

void BoardTest::swipe(std::string_view word) {
    trace(word);
    up();
}

void BoardTest::swipeAll(std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words) swipe(word);
}

bool BoardTest::heard(std::string_view clip) {
    return std::ranges::any_of(platform.audio.takeStarted(),
                               [clip](const std::string& name) { return name.find(clip) != std::string::npos; });
}

int BoardTest::revealedCells() {
    return static_cast<int>(std::ranges::count_if(grid().ListGO, [](const auto& cell) { return cell->isActive; }));
}

std::string BoardTest::stateOf(int i, int j) {
    return grid().cellAt(i, j)->node().get<Animator>()->state();
}

int BoardTest::storedQuestCount(TypeQuest type) {
    return stored<DataQuest>(GameManager::stDataQuest).ListQuestMain.at(static_cast<int>(type)).CurrentQuest;
}

} // namespace spellbough
