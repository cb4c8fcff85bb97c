/*
 * Runs weighted random pranks against a live game through the driver. Game time is counted by the
 * driver's frame callback, so play() makes headway only through pranks that step frames. Each pass
 * notes the prank on the trail, runs it and checks the records and the screen; at intervals, and
 * at the end, a scripted player has to find a word from wherever the pranks have led. The pranks
 * share the set of fingers left down, and those that need free fingers lift them first. Adding or
 * reordering a random draw changes the rest of a seed's run.
 */
#include "endurance/Monkey.h"

#include "board/GameController.h"
#include "core/GameManager.h"
#include "endurance/ScriptedPlayer.h"
#include "endurance/Soundness.h"
#include "ingame/UIGamePlayController.h"
#include "support/TreeLevelPlayer.h"

#include <fmt/format.h>

namespace spellbough {
namespace {

constexpr std::size_t pranksRemembered = 40;
constexpr int framesBetweenDrawings = 20;
constexpr double secondsBetweenEscapes = 120;
constexpr double hour = 60 * 60;
constexpr double day = 24 * hour;

/// One of `items`, each as likely as its weight.
template <class List>
auto& pickWeighted(Random& chance, List& items, auto weightOf) {
    float total = 0;
    for (const auto& item : items) total += weightOf(item);
    float roll = chance.range(0.f, total);
    // With weights 26, 8 and 4, a roll of 30 leaves 4 after the first item and falls to -4 at the
    // second, which is taken.
    for (auto& item : items) {
        if ((roll -= weightOf(item)) < 0) return item;
    }
    // Reached when rounding, or a roll equal to the total, leaves nothing below zero. The list
    // must not be empty.
    return *std::begin(items);
}

// "openLevel:7" gives "openLevel". A name without a colon is kept whole, since find() then gives
// npos.
std::string kindOf(const Driver::Seen& button) {
    return button.name.substr(0, button.name.find(':'));
}

bool isTreeLevel() {
    return !engine().findAll<SequenceTreeController>().empty();
}

} // namespace

// The callback holds this monkey's address, so the destructor has to clear it, and the driver has
// to outlive the monkey.
Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), chance_(seed) {
    driver_.afterFrame = [this] { onFrame(); };
}

Monkey::~Monkey() {
    driver_.afterFrame = {};
}

void Monkey::onFrame() {
    seconds_ += engine().time.realDelta;
    if (chance_.range(0, framesBetweenDrawings) == 0) driver_.window().prepare();
}

void Monkey::play(double seconds) {
    const double end = seconds_ + seconds;
    double lastEscape = seconds_;
    while (seconds_ < end) {
        const double began = seconds_;
        // Taken before the prank, so that the time goes to the scene where the prank began, even
        // if it leads elsewhere.
        const std::string scene = driver_.scene() + (isTreeLevel() ? " (level)" : "");
        playPrank();
        secondsByScene_[scene] += seconds_ - began;
        checkRecords();
        checkScreen(driver_);
        // The pass that reaches the end does not skip the check below, so a run closes with a
        // rescue. Rescue time counts toward the end but not toward a scene.
        if (seconds_ - lastEscape < secondsBetweenEscapes && seconds_ < end) continue;
        checkWayOn();
        lastEscape = seconds_;
    }
}

std::string Monkey::trail() const {
    return fmt::format("{}", fmt::join(trail_, "\n"));
}

void Monkey::playPrank() {
    static constexpr struct Prank {
        const char* name;
        void (Monkey::*play)();
        float weight;
    } pranks[] = {{"press", &Monkey::pressButton, 26},
                  {"press twice", &Monkey::pressTwice, 8},
                  {"press two at once", &Monkey::pressTwoAtOnce, 4},
                  {"press anywhere", &Monkey::pressAnywhere, 5},
                  {"drag", &Monkey::dragAnywhere, 7},
                  {"finger", &Monkey::useFinger, 5},
                  {"play", &Monkey::playScene, 20},
                  {"wait", &Monkey::wait, 22},
                  {"stall", &Monkey::stall, 2},
                  {"clock", &Monkey::jumpClock, 0.8f},
                  {"background", &Monkey::goToBackground, 0.4f},
                  {"restart", &Monkey::restart, 0.25f}};
    // The weights add up to 100.45, so each is close to a percentage: a restart comes about once
    // in 400 pranks.
    const Prank& prank = pickWeighted(chance_, pranks, [](const Prank& each) { return each.weight; });
    if (trail_.size() == pranksRemembered) trail_.pop_front();
    // Written before the prank runs, so that one that throws is on the trail, and so that
    // chooseButton() and others can append to the last entry.
    trail_.push_back(fmt::format("{:.2f} {}: {}", seconds_, driver_.scene(), prank.name));
    (this->*prank.play)();
}

/// Whatever state the pranks have left, a sensible player must get from there to a level and find a word in it.
void Monkey::checkWayOn() {
    liftFingers();
    ScriptedPlayer rescuer(driver_, chance_.next(), 0);
    rescuer.playUntil([&] { return rescuer.answersFound() > 0; });

    // Coins that never landed would leave the counter behind for the rest of the level.
    const auto isCounterRight = [] {
        const auto display = UIGamePlayController::instance;
        return !display || engine().time.scale == 0 ||
               display->txtGold->text == std::to_string(GameManager::currentData.Gold);
    };
    if (!driver_.waitUntil(isCounterRight, 5))
        throw std::logic_error(fmt::format("the counter does not come to {} gold\n{}", GameManager::currentData.Gold,
                                           describeScreen(driver_)));
}

/// Favours the buttons pressed least, which lead to the places seen least. Tiles of one kind share their chance.
std::optional<Driver::Seen> Monkey::chooseButton() {
    const std::vector<Driver::Seen> buttons = driver_.buttons();
    if (buttons.empty()) return std::nullopt;
    const Driver::Seen& chosen = pickWeighted(chance_, buttons, [&](const Driver::Seen& button) {
        const auto alike = std::ranges::count(buttons, kindOf(button), kindOf);
        // Ten tiles of one kind, not pressed yet, weigh 0.1 each and 1 together; a lone button
        // pressed three times weighs 0.25.
        return 1 / static_cast<float>(alike * (1 + timesPressed_[driver_.scene() + kindOf(button)]));
    });
    ++timesPressed_[driver_.scene() + kindOf(chosen)];
    trail_.back() += " " + chosen.name;
    return chosen;
}

Vec2 Monkey::anywhere() {
    // A drag may leave the window.
    const float x = chance_.range(-0.05f, 1.05f);
    // x is drawn in a statement of its own because the order in which arguments are evaluated is
    // unspecified; two draws here could swap between compilers and break the repeat of a seed.
    return driver_.windowSize() * Vec2(x, chance_.range(-0.05f, 1.05f));
}

void Monkey::click(Vec2 point) {
    // std::nullopt stands for the mouse. If useFinger() left it down, it is let go first, so that
    // the press starts afresh.
    if (fingersDown_.erase(std::nullopt) > 0) driver_.up();
    driver_.down(point);
    driver_.up();
}

void Monkey::liftFingers() {
    for (const std::optional<int> finger : std::exchange(fingersDown_, {})) driver_.up(finger);
}

void Monkey::pressButton() {
    if (const auto button = chooseButton()) click(button->rect.center());
}

void Monkey::pressTwice() {
    const auto button = chooseButton();
    if (!button) return;
    click(button->rect.center());
    // The second click goes to the place seen before the first, whatever has moved there in the
    // meantime.
    driver_.wait(chance_.range(0.f, 0.3f));
    click(button->rect.center());
}

void Monkey::pressTwoAtOnce() {
    liftFingers();
    const auto first = chooseButton();
    const auto second = chooseButton();
    if (!first) return;
    driver_.down(first->rect.center(), 0);
    driver_.down(second->rect.center(), 1);
    driver_.up(0);
    driver_.up(1);
}

void Monkey::pressAnywhere() {
    click(anywhere());
}

void Monkey::dragAnywhere() {
    liftFingers();
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    driver_.drag(from, to, chance_.range(1, 30));
}

/// Leaves a finger or the mouse down, through whatever comes next.
void Monkey::useFinger() {
    static constexpr std::optional<int> fingers[] = {std::nullopt, 0, 1};
    const std::optional<int> finger = chance_.pick(fingers);
    // insert() tells whether this finger was still up: if so it goes down, otherwise it moves or,
    // half the time, the fingers are lifted together.
    if (fingersDown_.insert(finger).second)
        driver_.down(anywhere(), finger);
    else if (chance_.value() < 0.5f)
        driver_.move(anywhere(), finger);
    else
        liftFingers();
}

/// Chance alone would never spell a word or win a level.
void Monkey::playScene() {
    liftFingers();
    if (driver_.level()) {
        // The level is looked up again before each word, as the last one may have won it.
        for (int words = chance_.range(1, 4); words > 0 && driver_.level(); --words) swipeWord();
    } else if (driver_.canTap("openLevel:0") && !SceneSwitch::inLoading() && chance_.value() < 0.15f) {
        playTreeLevel();
    } else if (driver_.scene() == ObjectTag::SceneKnowlegest) {
        tendTree();
    }
}

void Monkey::swipeWord() {
    const GameController& board = *GameController::instance;
    std::vector<Word> missing = board.currentData.ListResult;
    std::erase_if(missing, [](const Word& answer) { return answer.isAnser; });
    std::string word = chance_.pick(missing.empty() || chance_.value() < 0.35f ? board.ListWordBonus : missing).word;
    if (chance_.value() < 0.1f) chance_.shuffle(word);
    if (word.empty()) return;
    trail_.back() += " " + word;
    driver_.trace(word);
    if (chance_.value() < 0.1f) {
        // A second finger gets to a button before the word is let go.
        if (const auto button = chooseButton()) {
            // Finger 1 is free here because playScene() lifted the fingers, and the word stays
            // held until the last up().
            driver_.down(button->rect.center(), 1);
            driver_.up(1);
        }
    }
    driver_.up();
}

void Monkey::tendTree() {
    const auto grounds = engine().findAll<TreeSpawnController>();
    const auto trees = engine().findAll<Tree>();
    // Ground without a tree is planted; with a tree there, planting comes about three times in ten
    // and cutting otherwise. Without a cut to make, only the wait remains.
    if (!grounds.empty() && (trees.empty() || chance_.value() < 0.3f)) {
        const Vec2 soil = chance_.pick(grounds)->node().worldPosition() - Vec2(0, 0.1f);
        driver_.drag(driver_.pointOf(soil), driver_.pointOf(soil + Vec2(chance_.range(-1.f, 1.f), 1.4f)), 12);
    } else if (const auto cut = trees.empty() ? std::nullopt : pruner::nextSwipe(*chance_.pick(trees))) {
        driver_.drag(driver_.pointOf(cut->from), driver_.pointOf(cut->to), 4);
    }
    driver_.wait(1.5f);
}

void Monkey::playTreeLevel() {
    const int level = chance_.range(0, LevelMenuController::maxLevel);
    trail_.back() += fmt::format(" tree level {}", level);
    TreeLevelPlayer::open(driver_, level);
    TreeLevelPlayer gardener(driver_, level);
    gardener.plant();
    gardener.tend(chance_.range(1.f, 45.f));
}

void Monkey::wait() {
    static constexpr float pauses[] = {0.02f, 0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.8f, 1.2f, 2, 5};
    driver_.wait(chance_.pick(pauses));
}

void Monkey::stall() {
    for (int frames = chance_.range(1, 20); frames > 0; --frames) driver_.step(chance_.range(0.f, Time::longestFrame));
}

void Monkey::jumpClock() {
    // A day is listed twice, so it comes up in two of nine jumps.
    static constexpr double jumps[] = {hour, 13 * hour, day, day, 31 * day, 3650 * day, -hour, -day, -400 * day};
    driver_.moveClock(chance_.pick(jumps));
}

void Monkey::goToBackground() {
    engine().setApplicationPaused(true);
    driver_.wait(chance_.range(0.f, 1.f));
    engine().setApplicationPaused(false);
}

void Monkey::restart() {
    fingersDown_.clear();
    const Account before = Account::ofRunningGame();
    driver_.restart();
    if (const Account after = Account::ofRunningGame(); !after.isRestartOf(before)) {
        throw std::logic_error(fmt::format("a restart changed the account\nfrom {}\n  to {}", before.toJson().dump(),
                                           after.toJson().dump()));
    }
}

} // namespace spellbough
