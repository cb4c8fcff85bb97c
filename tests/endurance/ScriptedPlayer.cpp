/*
 * Plays the game towards a goal by pressing what is on screen, one move at a time. Each move first
 * takes a snapshot of the button names, tries to close popups, and then acts by scene: the word
 * board, the menu or the tree scenes. A move that finds nothing to do returns false and costs a
 * short wait. Purchases, gifts and knowledge are told to the ledger, if there is one, as they
 * happen, since playUntil() audits it after each move. Members such as hasSeenQuests_ and puzzle_
 * carry a plan from one move to the next, even across scenes.
 */
#include "endurance/ScriptedPlayer.h"

#include "board/GameController.h"
#include "board/LevelCursor.h"
#include "board/ListAnswerController.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "endurance/Soundness.h"
#include "engine/ui/Button.h"
#include "ingame/PiggyBank.h"
#include "ingame/UIGamePlayController.h"
#include "menus/ControllerUI.h"
#include "menus/DailyGiftController.h"
#include "menus/ListGroupController.h"
#include "menus/ListPageController.h"
#include "menus/QuestController.h"
#include "support/Pruner.h"
#include "support/TreeLevelPlayer.h"
#include "treegame/LevelPref.h"
#include "treegame/stars/GameStarController.h"

namespace spellbough {
namespace {

constexpr float glance = 0.3f;
constexpr double patience = 180;

int countFoundAnswers() {
    return static_cast<int>(std::ranges::count(GameController::instance->currentData.ListResult, true, &Word::isAnser));
}

std::optional<std::string> missingAnswer() {
    const auto& answers = GameController::instance->currentData.ListResult;
    const auto missing = std::ranges::find(answers, false, &Word::isAnser);
    return missing == answers.end() ? std::nullopt : std::optional(missing->word);
}

std::optional<std::string> missingBonusWord() {
    GameController& board = *GameController::instance;
    for (const Word& word : board.ListWordBonus) {
        // Skips blank entries, words that are answers too, and those the board already lists as
        // active.
        if (!word.word.empty() && !board.findAnswer(word.word) && !holdsWord(board.ListAllWordActive, word.word))
            return word.word;
    }
    return std::nullopt;
}

bool endsPage(int level) {
    const LevelDataWord* next = GameManager::findLevel(level + 1);
    return !next || next->IDPage != GameManager::findLevel(level)->IDPage;
}

int newestLevel() {
    return progress::newestLevel(GameManager::currentDataLevel).value();
}

/// The tree puzzles that still lack a star, as the store has them.
std::vector<int> puzzlesToImprove() {
    std::vector<int> levels;
    for (int level = 0; level < LevelMenuController::maxLevel; ++level) {
        if (!std::ranges::all_of(LevelPref(level).stars, std::identity{})) levels.push_back(level);
    }
    return levels;
}

} // namespace

void ScriptedPlayer::playUntil(const std::function<bool()>& goal) {
    double lastWin = engine().time.realNow;
    for (int level = newestLevel(); !goal();) {
        move();
        if (ledger_) ledger_->audit();
        // exchange() leaves the new level in `level` and the old one in `before`, so patience
        // starts over only when the newest level changes, not with each move.
        if (const int before = std::exchange(level, newestLevel()); level != before) lastWin = engine().time.realNow;
        if (engine().time.realNow - lastWin > patience) throw std::logic_error("no way on\n" + describeScreen(driver_));
    }
}

void ScriptedPlayer::lookAround() {
    // Buttons that arrive later stay unknown to canPress() until the next call, so code that waits
    // for one has to look around again before pressing it.
    onScreen_.clear();
    for (const Button* button : engine().findAll<Button>()) onScreen_.insert(button->name());
}

bool ScriptedPlayer::canPress(const std::string& name) const {
    return onScreen_.contains(name) && driver_.canTap(name);
}

void ScriptedPlayer::move() {
    lookAround();
    const std::string& scene = driver_.scene();
    // `||` stops at the first press that works, so the scene gets its turn only when no popup
    // could be closed.
    const bool hasMoved = pressFirstOf({"closeAd", "CloseNorate", "_btnClose", "Close:1", "Close", "_Close",
                                        "_btnClosePanel", "btnOk"}) ||
                          (scene == ObjectTag::SceneGamePlay   ? moveInWordScene()
                           : scene == ObjectTag::SceneMainMenu ? moveInMenu()
                                                               : moveInTreeScenes());
    if (!hasMoved) driver_.wait(glance);
}

bool ScriptedPlayer::press(const std::string& name) {
    if (!canPress(name)) return false;
    // Popups grow and shrink, and a button that is still moving slips from under the finger.
    driver_.wait(0.1f);
    // Checked again, as the wait may have taken the button away. A press that fails here has still
    // cost 0.1 second.
    if (!driver_.canTap(name)) return false;
    driver_.tap(name);
    ++presses_[name.substr(0, name.find(':'))];
    driver_.wait(glance);
    return true;
}

bool ScriptedPlayer::pressFirstOf(std::initializer_list<const char*> names) {
    return std::ranges::any_of(names, [this](const char* name) { return press(name); });
}

void ScriptedPlayer::note(TypeGift kind, int amount) {
    if (ledger_) ledger_->note(kind, amount);
}

bool ScriptedPlayer::moveInWordScene() {
    // A different board means a new level: the streak starts at zero, and the quests are due for
    // another visit. Whether the level earns knowledge is settled now, before a win can move the
    // frontier.
    if (board_ != GameController::instance) {
        board_ = GameController::instance;
        streak_ = 0;
        earnsKnowledge_ = isFrontierLevel();
        hasSeenQuests_ = false;
        // Time for the grid to come back, and for a popup to cut in.
        driver_.wait(1.2f);
        return true;
    }
    if (pressFirstOf({"_Claim", "_btnCloseLEvel5", "_btnCloseWordBonus", "_btnCloseHintChoose", "_btnCloseHintGreat",
                      "_btnClosePanelLevel12", "_btnClosePanelPiggyBank", "_btnClosepanelChallegne",
                      "_btnExitHintChoose", "_btnBack"}))
        return true;
    // Failed presses may wait too, and the board may have been replaced in that time.
    if (board_ != GameController::instance) return true;
    if (canPress("_btnNextLEvel")) {
        // The way on from the tree leads past a new page's unlocking.
        return (feelsLike(4) && !endsPage(*driver_.level()) && press("_btnKnowledge")) || press("_btnNextLEvel");
    }
    return driver_.canSwipe() && moveOnBoard();
}

bool ScriptedPlayer::moveOnBoard() {
    const bool isDetour = driver_.level() != newestLevel() && !GameManager::instance->isShowtutSetting;
    if (isDetour && press("_btnBackToMenu")) return true;
    const auto answer = missingAnswer();
    if (!answer) return false;
    if (emptyPiggy() || (feelsLike(4) && buyHint())) return true;
    swipe(feelsLike() ? missingBonusWord().value_or(*answer) : *answer);
    return true;
}

void ScriptedPlayer::swipe(const std::string& word) {
    // Asked before the swipe, which may win the level and take the board away.
    const bool isBonus = !board_->findAnswer(word);
    const int before = countFoundAnswers();
    driver_.swipe(word);
    if (!board_) return;
    const int found = countFoundAnswers() - before;
    answersFound_ += found;
    score(isBonus ? 1 : found);
    // The jar may answer with its card or its gift.
    if (isBonus) driver_.wait(1.6f);
}

/// Words found at one stroke lengthen the streak together, and the stroke is worth the streak.
void ScriptedPlayer::score(int words) {
    // From a streak of 2, two words at one stroke make it 4 and earn 4; scored one by one they
    // would earn 3 and 4.
    streak_ += words;
    if (ledger_ && earnsKnowledge_) ledger_->noteKnowledge(streak_);
}

bool ScriptedPlayer::buyHint() {
    // A copy, because the press changes the counts and the gold that note() is told about below.
    const UserData owned = GameManager::currentData;
    const struct {
        const char* button;
        TypeGift kind;
        int free, price;
    } hints[] = {{"_btnHint", TypeGift::HintRandom, owned.CountHintRandom, UIGamePlayController::randomHintPrice},
                 {"_btnHinChoose", TypeGift::HintPick, owned.CountHintPick, ListAnswerController::pickHintPrice},
                 {"_btnHinGreat", TypeGift::HintGreat, owned.CountHintGreat, UIGamePlayController::greatHintPrice}};
    const auto& hint = chance_.pick(hints);
    const int before = countFoundAnswers();
    if ((hint.free == 0 && owned.Gold < hint.price) || !press(hint.button)) return false;
    if (hint.kind == TypeGift::HintPick) {
        // This hint works in two steps: after its button, one of the marked cells has to be
        // tapped.
        driver_.wait(1);
        const auto& copies = ListAnswerController::instance->ListGOHint;
        const auto hidden = std::ranges::find_if(copies, [](const auto& cell) { return cell->isHinChoose; });
        driver_.tap((*hidden)->pickButton->name());
    }
    // A free hint is booked as one less of its kind, a bought one as its price in gold: with 2
    // free hints left, that kind gets -1 and gold stays as it is.
    note(hint.free > 0 ? hint.kind : TypeGift::Gold, hint.free > 0 ? -1 : -hint.price);
    for (int word = before; word < countFoundAnswers(); ++word) score(1);
    return true;
}

/// Only while the payout is sure to be due still when the press lands. A payout stored by an earlier run of the same
/// morning lies in the future, which makes it due only until the clock has caught up with it.
bool ScriptedPlayer::emptyPiggy() {
    constexpr std::chrono::seconds margin{1};
    // Read before the press, which pays the coins out.
    const int coins = piggyBank::coins();
    const auto lastPayout = StStorageLocal::findTime(storedKeys::piggyLastPayout);
    const LocalTime now = engine().clock().now();
    if (coins == 0 || !lastPayout || piggyBank::waitLeft(*lastPayout, now) ||
        piggyBank::waitLeft(*lastPayout, now + margin) || !press("_btnPiggyBank"))
        return false;
    note(TypeGift::Gold, coins);
    return true;
}

bool ScriptedPlayer::moveInMenu() {
    const ControllerUI& menu = *ControllerUI::instance;
    if (menu.DailyGiftController->node().activeInHierarchy()) return takeDailyCard();
    if (menu.QuestController->node().activeInHierarchy()) return claimQuests();
    if (menu.GroupController->node().activeInHierarchy()) return browse();
    if (menu.PageController->node().activeInHierarchy())
        return press(fmt::format("_btnClick:{}", newestLevel())) || press("_btnBack");
    if (!canPress("_btnPlay")) return press("_btnBack");
    // Play is the first button to arrive.
    driver_.wait(1);
    lookAround();
    return (!hasSeenQuests_ && press("_btnQuest")) || press("_btnPlay");
}

bool ScriptedPlayer::takeDailyCard() {
    const Handle<DailyGiftController> card = ControllerUI::instance->DailyGiftController;
    if (card->isClick) return pressFirstOf({"_btnBack:1", "_btnBack"});
    if (press("_btnClaim:1")) return true;
    if (press("CollectGift")) {
        // The press may have destroyed the card, which the handle shows as null; the gift is
        // booked only if the card says it was taken.
        if (card && card->isClick) note(card->currentGiftValue.typeGift, card->currentGiftValue.Count);
        return true;
    }
    if (!card || card->isRunShowbtnClose || !card->scratchGO->activeInHierarchy()) return false;
    const Node& foil = *card->scratchGO;
    // One stroke may not clear the foil; later moves can come back here until a button can be
    // pressed.
    driver_.drag(driver_.pointOf(foil.toWorld({-250, 60})), driver_.pointOf(foil.toWorld({250, -60})), 25);
    return true;
}

/// The daily tab, and then the main one.
bool ScriptedPlayer::claimQuests() {
    // press() leaves onScreen_ alone, which keeps this loop valid; a lookAround() inside it would
    // clear the set being walked.
    for (const std::string& name : onScreen_) {
        if (!name.starts_with("_btnClaim:") || !press(name)) continue;
        driver_.wait(1.5f);
        return true;
    }
    if (hasSeenQuests_) return press("_btnBack");
    // Set once the main tab is open or its button was pressed, so the next move can claim there
    // and leave when nothing is left.
    hasSeenQuests_ = ControllerUI::instance->QuestController->PanelMainQuest->active() || press("_btnMainQuest");
    return hasSeenQuests_;
}

/// Watches a new page unlock and starts it from its tile, or goes round by the main screen and its quests.
bool ScriptedPlayer::browse() {
    if (!GameManager::instance->isUnlockListGroup) return press("_btnBack");
    // Page tiles count from zero: IDPage 3 is "_btnClick:2".
    const int page = GameManager::findLevel(newestLevel())->IDPage - 1;
    if (!driver_.waitUntil([] { return !GameManager::instance->isUnlockListGroup; }, 8)) return press("_btnBack");
    ++pagesUnlocked_;
    driver_.wait(1);
    lookAround();
    if (feelsLike(0.3f)) return press("_btnBack");
    if (press(fmt::format("_btnClick:{}", page))) driver_.wait(2);
    return true;
}

bool ScriptedPlayer::moveInTreeScenes() {
    if (SceneSwitch::inLoading()) return false;
    if (press("btnNextTut")) return true;
    // The level menu's shop covers its Back until it is closed.
    if (driver_.scene() == "LevelMenu") return choosePuzzle() || pressFirstOf({"back", "hide"});
    if (puzzle_ && engine().root().findFirst<GameStarController>()) return playPuzzle();
    if (!canPress("_btnNextLevel")) return pressFirstOf({"toLevelMenu", "hide", "show", "_btnBack", "_btnProxy"});
    if (std::vector<int> puzzles = puzzlesToImprove();
        whim_ > 0 && !puzzles.empty() && feelsLike(0.5f) && press("toLevelMenu")) {
        puzzle_ = chance_.pick(puzzles);
        return true;
    }
    Tree* tree = engine().root().findFirst<Tree>();
    // With whim_ at zero both the puzzles and the tree are passed over. A tree already tended is
    // not tended twice, so the player gets on to the next level.
    if (whim_ == 0 || !tree || tendedTree_) return press("_btnNextLevel");
    tendedTree_ = tree;
    driver_.wait(6);
    if (const auto cut = pruner::nextSwipe(*tendedTree_))
        driver_.drag(driver_.pointOf(cut->from), driver_.pointOf(cut->to), 4);
    driver_.wait(2);
    return true;
}

/// The level menu's tiles come in one after another.
bool ScriptedPlayer::choosePuzzle() {
    if (!puzzle_) return false;
    const std::string tile = fmt::format("openLevel:{}", *puzzle_);
    // lookAround() has to follow the wait, or press() would judge by names taken before the tile
    // arrived. The comma runs it and passes on the result of press().
    const bool isOpen = driver_.waitUntil([&] { return driver_.canTap(tile); }, 3) && (lookAround(), press(tile)) &&
                        driver_.waitUntil([this] { return driver_.canTap("playButton"); }, 3) &&
                        (lookAround(), press("playButton"));
    // Giving up the puzzle lets the next move leave the level menu; keeping it would bring the
    // player back here again and again.
    if (!isOpen) puzzle_.reset();
    return true;
}

/// Plants as the level's hint says. A puzzle's stars are stored the moment that it is won, before its panel comes up.
bool ScriptedPlayer::playPuzzle() {
    constexpr float giveUp = 60;
    // Cleared before play, so that a lost puzzle is not tried again at once. The caller has made
    // sure that one is set.
    const int level = *std::exchange(puzzle_, std::nullopt);
    driver_.wait(1);
    TreeLevelPlayer gardener(driver_, level);
    gardener.plant();
    // The stars are checked only after a win and with a ledger. Levels count from 0, so puzzle 0
    // is reported as 1.
    if (gardener.tend(giveUp) && ledger_ && !LevelPref(level).stars[0])
        throw std::logic_error(fmt::format("tree puzzle {} is won, but its stars are not stored", level + 1));
    return true;
}

} // namespace spellbough
