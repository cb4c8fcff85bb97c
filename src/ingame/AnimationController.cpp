/*
 * Brings the controls of a level in and sends them away again by playing "Show" and "Hide" on
 * their animators. At the start it writes the caption, switches the buttons off, and after a short
 * wait switches on those that the level and the player's progress allow. HideAnimation later plays
 * the reverse on whatever is still showing. GameManager supplies the level data, and the display
 * supplies the levels at which hints unlock.
 */
#include "ingame/AnimationController.h"

#include "board/GameController.h"
#include "core/GameManager.h"
#include "ingame/PiggyBank.h"
#include "ingame/TutorialController.h"
#include "ingame/UIGamePlayController.h"
#include "toolkit/FuncStr.h"

#include <fmt/core.h>

namespace spellbough {

namespace {

/// The level that the player has got to, if it is no later than `limit`.
std::optional<int> newestLevelUpTo(int limit, const DataLevelGame& levels) {
    std::optional<int> newest;
    for (const GroupData& group : levels.ListGroup) {
        const auto found = std::ranges::find_if(group.ListLevel, [limit](const LevelDataWord& level) {
            return level.StatusLevel == StatusLevel::During && level.IDLevel <= limit;
        });
        // A later group replaces an earlier one's result, so the answer depends on the order of
        // the list and is not the highest number found. It is empty if no level up to `limit` is
        // under way.
        if (found != group.ListLevel.end()) newest = found->IDLevel;
    }
    return newest;
}

} // namespace

HintOffer hintsOffered(int level, int pickLevel, int greatLevel, const DataLevelGame& levels) {
    // The higher threshold is tested first, because a level that reaches it would normally pass
    // the lower one too.
    if (level >= greatLevel) return {true, true, HintOffer::Tutorial::Great};
    if (level >= pickLevel) return {true, false, HintOffer::Tutorial::Pick};
    const auto newest = newestLevelUpTo(greatLevel, levels);
    // With thresholds of 10 and 20, a replay of level 3 offers neither hint while level 5 is under
    // way, and the pick hint once level 12 is. If only level 25 is under way, nothing is found up
    // to 20 and both are offered.
    return {.pick = !newest || *newest >= pickLevel, .great = !newest};
}

void hideControl(Animator& control) {
    // The state check lets HideAnimation be called again without restarting the animation.
    if (control.node().active() && control.state() != "Hide") control.play("Hide");
}

void AnimationController::onCreate() {
    // The first controller created keeps the place; a later one does not replace it.
    if (!instance) instance = this;
}

void AnimationController::onStart() {
    if (!GameManager::instance) return;
    writeCaption();
    start(ShowAnimation());
}

void AnimationController::writeCaption() {
    Node& caption = txtLevel->node();
    caption.get<Text>()->text = fmt::format("LEVEL {}", GameManager::currentIDMap);
    const auto& groups = GameManager::currentDataLevel.ListGroup;
    const int group = GameManager::currentIDGroup;
    // An index outside the list leaves the name's text as it was.
    if (group >= 0 && group < std::ssize(groups))
        caption.child(0).get<Text>()->text = FuncStr::trimmed(FuncStr::upperCase(groups[group].GroupName));
}

Sequence AnimationController::ShowAnimation() {
    // These arrays are locals of a coroutine, so they live on in its frame across the wait below.
    const std::array always{btnBack, btnSetting, btnShop, txtLevel, imgbgLevel, btnSwap, btnWordBonus, btnHint};
    const std::array earned{btnWatchVideo, btnHintChoose, btnHintGreat};
    for (const auto& control : always) control->node().setActive(false);
    for (const auto& control : earned) control->node().setActive(false);
    co_await seconds(0.125f);

    for (const auto& control : always) {
        control->node().setActive(true);
        control->play("Show");
    }
    KeyWord->play("Show");
    ParentKey->play("Show");
    // Has to come before the loop over `earned`, which plays "Show" only on the buttons that were
    // made active.
    offerHints();
    btnWatchVideo->node().setActive(piggyBank::isIntroduced());
    for (const auto& control : earned) {
        if (control->node().active()) control->play("Show");
    }
}

void AnimationController::offerHints() {
    const UIGamePlayController& display = *UIGamePlayController::instance;
    const HintOffer offer = hintsOffered(GameManager::currentIDMap, display.LevelUnlockHintChoose,
                                         display.LevelUnlockHinGreat, GameManager::currentDataLevel);
    btnHintChoose->node().setActive(offer.pick);
    btnHintGreat->node().setActive(offer.great);
    // The tutorial depends on the level's own number, so a replay from below both thresholds opens
    // neither card.
    if (offer.tutorial == HintOffer::Tutorial::Pick) display.PanelTutorial->OpenHintChoose();
    if (offer.tutorial == HintOffer::Tutorial::Great) display.PanelTutorial->OpenHintGreat();
}

void AnimationController::HideAnimation() {
    for (const auto& control : {KeyWord, ParentKey, btnBack, btnSetting, btnShop, txtLevel, imgbgLevel, btnWatchVideo,
                                btnSwap, btnWordBonus, btnHintGreat, btnHint, btnHintChoose})
        hideControl(*control);
    // After a win these stay: the way to the tree, and the piggy bank, which may be due or about to be fed.
    if (!GameController::instance->isCheckWin) {
        // ShowAnimation brings in neither of these two, so they are hidden here only if something
        // else has made them active.
        hideControl(*btnKnowledge);
        hideControl(*btnPiggyBank);
    }
    if (UIGamePlayController::instance->isShowbtnDic) UIGamePlayController::instance->HidebtnDic();
}

} // namespace spellbough
