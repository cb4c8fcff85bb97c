/*
 * Shows the found bonus words and moves the bar from the count it showed last to the current one.
 * Initialize compares the two counts and stores the outcome in IsShowAnimation, which loadData
 * reads to choose between marking the bar as current and running the fill. The back button closes
 * through a sequence, so that the animation can play first.
 */
#include "board/ExtraController.h"

#include "board/BoardLinks.h"
#include "board/BonusJar.h"
#include "board/GameController.h"
#include "core/Bridge.h"
#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredCount.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "toolkit/FuncStr.h"

namespace spellbough {

namespace {

constexpr const char* hiding = "hiding";

int countLastShown() {
    return storedCount::get(bonusJar::CurrentCountBonus);
}

// The goal is at least 5, so this never divides by zero. 3 words toward a goal of 10 give 0.3.
float shareOfGoal(int count) {
    return static_cast<float>(count) / static_cast<float>(bonusJar::goal());
}

} // namespace

void ExtraController::Initialize() {
    node().setActive(true);
    // After a quick reopen, a hide still waiting would otherwise close the panel again.
    stop(hiding);
    Bridge::instance->ShowBanner();
    node().get<Animator>()->play("Show");
    RewardGO->setActive(true);
    // A last shown count of 3 against a current 5 stores false, and the bar then runs from 3 to 5.
    StStorageLocal::SetBool(bonusJar::IsShowAnimation, countLastShown() >= GameManager::currentData.CountBonus);
    loadData();
}

void ExtraController::loadData() {
    listWords();
    showCount(countLastShown());
    if (StStorageLocal::GetBool(bonusJar::IsShowAnimation)) {
        markBarUpToDate();
    } else {
        UpdateSlideShow();
    }
}

void ExtraController::listWords() {
    parentItem->destroyChildren();
    const LevelDataWord* level = GameManager::findLevel(GameManager::currentIDMap);
    const std::vector<Word> words = level ? level->ListWordBonusActive : std::vector<Word>{};
    for (const Word& word : words)
        instantiate(ItemWord, *parentItem).findFirst<Text>()->text = FuncStr::upperCase(word.word);
    emptyNote->setActive(words.empty());
}

void ExtraController::showCount(int count) {
    changeValueSlide(shareOfGoal(count));
    txtSlide->text = std::to_string(count) + "/" + std::to_string(bonusJar::goal());
}

void ExtraController::markBarUpToDate() {
    const auto together = StStorageLocal::transaction();
    StStorageLocal::SetInt(bonusJar::CurrentCountBonus, GameManager::currentData.CountBonus);
    StStorageLocal::SetBool(bonusJar::IsShowAnimation, true);
}

void ExtraController::UpdateSlideShow() {
    stopAll();
    start(updateSlideShow());
}

Sequence ExtraController::updateSlideShow() {
    constexpr float fillSeconds = 0.5f;
    const float to = shareOfGoal(GameManager::currentData.CountBonus);
    // The tween and the wait below both count real time, so they stay in step.
    tween::value(*this, shareOfGoal(countLastShown()), to, fillSeconds, [this](float a) {
        changeValueSlide(a);
    }).realTime();
    co_await realSeconds(fillSeconds);
    // The tween must not write again after the exact count is shown.
    tween::cancel(*this);
    showCount(GameManager::currentData.CountBonus);
    markBarUpToDate();
}

void ExtraController::_btnBack() {
    // A second press during the 0.35 seconds of hiding does nothing.
    if (isPlaying(hiding)) return;
    SoundController::playOnce(&SoundClips::ButtonBack);
    start(hide(), hiding);
}

Sequence ExtraController::hide() {
    node().get<Animator>()->play("Hide");
    co_await seconds(0.35f);
    EventDispatcherExtension::PostEvent(*this, EventID::ClosePanelBonus);
    Close();
}

void ExtraController::Close() {
    node().setActive(false);
    if (!GameController::instance) return;
    BoardLinks::instance->updateUIGamePlay.emit();
}

} // namespace spellbough
