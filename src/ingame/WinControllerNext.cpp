/*
 * Takes the player off the win screen once Next is pressed. The press picks one way out, and all
 * but the gift path go through `leave`, which shrinks the button and starts an exit sequence. Each
 * exit first awaits `clearScreen`, directly or through another exit, and then loads a scene. The
 * gift path stays on the screen instead: it pays, plays its coins and reopens the button for a
 * second press.
 */
#include "board/UnclaimedGold.h"
#include "core/CoinBurst.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/Engine.h"
#include "ingame/AnimationController.h"
#include "ingame/UIGamePlayController.h"
#include "ingame/WinController.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {

void WinController::_btnNextLEvel() {
    // Later presses are dropped until `delayNextToTree` clears the flag; the other paths leave it
    // set because the screen is going away.
    if (std::exchange(isClcik, true)) return;
    isNextLeaving = true;
    // The menu's `openFirstPanel` reads this value: with InGame it skips the main screen and opens
    // the level browser, or the settings after a replayed tutorial.
    GameManager::instance->CurrentPanel = EventID::InGame;
    if (GameManager::instance->isShowtutSetting) {
        leave(delayReturnMainmenu());
        return;
    }
    if (isBOnusTree) {
        SoundController::playOnce(&SoundClips::ButtonBack);
        start(delayNextToTree());
    } else if (cHeckGiftBonus()) {
        SoundController::play(&SoundClips::ButtonBack);
        // Must come after the gift and page-end tests, since it is the branch that moves the
        // cursor. A false result sends the player to the menu.
        endPage();
    } else if (GameManager::moveCursorTo(LevelCurrent + 1)) {
        SoundController::playOnce(&SoundClips::ButtonBack);
        leave(delayNextMap());
    } else {
        SoundController::play(&SoundClips::ButtonBack);
        leave(delayReturnLisstLevel());
    }
}

// True on the last level of a page whose gift is still untaken. `IDPage` counts from one above
// `place->page`: for place 2 the entries with `IDPage` 3 are searched, and a single higher
// `IDLevel` among them means the page goes on.
bool WinController::cHeckGiftBonus() const {
    const DataLevelGame& levels = GameManager::currentDataLevel;
    const auto place = progress::findLevel(levels, LevelCurrent);
    if (!place) return false;
    const bool endsPage =
        std::ranges::none_of(levels.ListGroup[place->group].ListLevel, [&](const LevelDataWord& other) {
            return other.IDPage == place->page + 1 && other.IDLevel > LevelCurrent;
        });
    return endsPage && StStorageLocal::GetInt(storedKeys::pageGiftTaken + std::to_string(LevelCurrent)) == 0;
}

void WinController::endPage() {
    GameManager::instance->LeveLast = LevelCurrent;
    const LevelDataWord* next = GameManager::findLevel(LevelCurrent + 1);
    if (next && next->StatusLevel == StatusLevel::During) GameManager::instance->isUnlockListGroup = true;
    leave(next ? delayReturnLisstLevel() : delayReturnMainmenu());
}

/// Pays the level-up's gift, then offers the way on.
Sequence WinController::delayNextToTree() {
    const Handle<UIGamePlayController> display = UIGamePlayController::instance;
    // Paid before the first wait, so coins that are cut short cost the player nothing.
    GameManager::payReward(TypeGift::Gold, levelUpGold, [] { unclaimedGold::markClaimed(levelUpGold); });
    display->holdBackGold(levelUpGold);

    BtnNext->setEnabled(false);
    shrinkOut(AminGiftBox->node(), 0.15f);
    shrinkOut(BtnNext->node(), 0.5f);
    flyCoins(imageGoldFly, *imageInstan, imageInstan->worldPosition(), display->aimAtGoldCounter());
    co_await seconds(coinBurstSeconds);
    display->landCoins(levelUpGold, imageGold, changeValueGold);
    co_await seconds(0.5f);

    goCollectGold->setActive(false);
    txtBtnNext->node().setActive(true);
    co_await offerNext();
    // Cleared before the button works again, so the next press takes an ordinary exit and does not
    // pay twice.
    isBOnusTree = false;
    isClcik = false;
    co_await seconds(3);
    hideControl(*AnimationController::instance->btnShop);
}

void WinController::leave(Sequence exit) {
    UIGamePlayController::instance->isClick = true;
    shrinkOut(BtnNext->node(), 0.25f, 0.5f, Ease::Linear);
    start(std::move(exit));
}

// Takes half a second in two equal steps. The music fades only on the way to the menu, and its
// 0.25 seconds match the second step, so it is down when the scene loads.
Sequence WinController::clearScreen(bool toMenu) {
    const AnimationController& controls = *AnimationController::instance;
    AminMatTroi->play("out", false);
    hideControl(*controls.btnShop);
    hideControl(*controls.btnPiggyBank);
    tween::fade(*txtExpGO, 0, 0.25f);
    co_await seconds(0.25f);

    node().get<Animator>()->play("Hide");
    ImageSlide->setActive(false);
    efQuangSang->setActive(false);
    if (toMenu) SoundController::instance->FadeMusic(0.25f);
    co_await seconds(0.25f);
}

Sequence WinController::delayNextMap() {
    co_await clearScreen(false);
    engine().scenes.loadInBackground(ObjectTag::SceneGamePlay);
    node().setActive(false);
}

Sequence WinController::delayReturnLisstLevel() {
    co_await clearScreen(true);
    engine().scenes.load(ObjectTag::SceneMainMenu);
    node().setActive(false);
}

Sequence WinController::delayReturnMainmenu() {
    // Sounds halfway through the clearing, as the timer runs beside the awaited sequence.
    after(0.25f, [] { SoundController::play(&SoundClips::ButtonBack); });
    co_await delayReturnLisstLevel();
}

} // namespace spellbough
