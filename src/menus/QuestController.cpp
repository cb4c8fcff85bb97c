#include "menus/QuestController.h"

#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "menus/GoldController.h"
#include "menus/ItemQuestControl.h"
#include "menus/QuestRules.h"

namespace spellbough {

namespace {

constexpr const char* timeRewardBonus = "timeRewardBonus";
constexpr float bonusDelay = 1;

std::vector<ItemQuest>& dailyQuests() {
    return GameManager::currentDataQuest.ListQuestDaily;
}

/// When the quests on offer were drawn. The day's refresh has always stamped them by the time the panel shows.
LocalTime questsDrawn() {
    return StStorageLocal::findTime(ObjectTag::TimeDailyQuest).value_or(engine().clock().now());
}

/// The bonus of the quests on offer counts as paid on the day that they were drawn, whenever it was paid, so that
/// quests claimed after midnight leave the next day's bonus due.
bool isBonusPaid() {
    const std::optional<LocalTime> paid = StStorageLocal::findTime(timeRewardBonus);
    return paid && dateOf(*paid) == dateOf(questsDrawn());
}

} // namespace

void QuestController::onCreate() {
    if (!instance) instance = this;
}

void QuestController::onEnable() {
    GameManager::checkTimeNextDay();
    CreateItemQuest();
    CheckBonusGiftDaily();
    selectTab(true);
}

void QuestController::Initialize() {
    node().setActive(true);
}

void QuestController::Open(float /*delay*/) {
    // On the bus, because nothing runs on an inactive node.
    EventDispatcher::Instance().after(0, [this] { Initialize(); });
}

void QuestController::Close() {
    after(0, [this] { node().setActive(false); });
}

void QuestController::_btnBack() {
    if (isPlaying("leaving")) return;
    SoundController::playOnce(&SoundClips::ButtonBack);
    leaving.emit();
    after(
        0.3f, [this] { node().setActive(false); }, "leaving");
}

void QuestController::CreateItemQuest() {
    for (const Handle<Node>& list : {ParentMain, ParentDaily}) {
        // Moved out now, so that the new rows count from 0 and do not wait for the end of the frame for their places.
        for (Node* row : list->children()) {
            row->setActive(false).setParent(&node());
            row->destroy();
        }
    }
    currentInit = questRules::HidenQuestMain(GameManager::currentDataQuest.ListQuestMain);
    for (const std::size_t place : currentInit) addRow(*ParentMain, false, place);
    for (std::size_t place = 0; place < dailyQuests().size(); ++place) addRow(*ParentDaily, true, place);
}

void QuestController::addRow(Node& parent, bool isDaily, std::size_t place) {
    instantiate(ItemQuest, parent).get<ItemQuestControl>()->assign(isDaily, place);
}

std::optional<std::size_t> QuestController::UpdateNEwQuest(const spellbough::ItemQuest& item) {
    return questRules::nextOfKind(GameManager::currentDataQuest.ListQuestMain, item.typeQuest);
}

void QuestController::_btnDailyQuest() {
    SoundController::playOnce(&SoundClips::ButtonIn);
    selectTab(true);
}

void QuestController::_btnMainQuest() {
    SoundController::playOnce(&SoundClips::ButtonIn);
    selectTab(false);
}

void QuestController::selectTab(bool daily) {
    for (const Handle<Node>& part : {btnQuestDailyOn, btnQuestMainOff, PanelDaiLyQuest}) part->setActive(daily);
    for (const Handle<Node>& part : {btnQuestMainOn, btnQuestDailyOff, PanelMainQuest}) part->setActive(!daily);
}

void QuestController::CheckBonusGiftDaily() {
    currentValue = questRules::countCollected(dailyQuests());
    moveBonusBar(0, 1);
}

void QuestController::checkvalueClaimGift() {
    moveBonusBar(currentValue, 0.5f).then([this] { end(); });
}

void QuestController::end() {
    currentValue = questRules::countCollected(dailyQuests());
}

Tween& QuestController::moveBonusBar(int from, float seconds) {
    bonusPaidMark->setActive(isBonusPaid());
    btnRewwardBonus->interactable = questRules::allCollected(dailyQuests());
    if (btnRewwardBonus->interactable) _btnRewwardBonus();

    tween::cancel(*this);
    changevalueSlide(static_cast<float>(from));
    const auto to = static_cast<float>(questRules::countCollected(dailyQuests()));
    const auto step = [this](float a) { changevalueSlide(a); };
    return tween::value(*this, static_cast<float>(from), to, seconds, step).realTime();
}

void QuestController::changevalueSlide(float a) {
    SlideBonus->fillAmount = dailyQuests().empty() ? 1 : a / static_cast<float>(dailyQuests().size());
    for (std::size_t i = 0; i < ListGOBonus.size(); ++i) ListGOBonus[i]->setActive(a >= static_cast<float>(i + 1));
}

void QuestController::_btnRewwardBonus() {
    // On the bus, so that closing the panel straight after the last claim does not forfeit the bonus.
    EventDispatcher::Instance().after(bonusDelay, [this] { payBonus(); });
}

void QuestController::payBonus() {
    if (isBonusPaid()) return;
    {
        const auto together = StStorageLocal::transaction();
        GameManager::BuyGold(bonusGold);
        StStorageLocal::SetTimeDaily(questsDrawn(), timeRewardBonus);
    }
    bonusPaidMark->setActive(true);
    ShowAnimGold(bonusGold);
}

void QuestController::ShowAnimGold(int value) {
    goldcontroller->InstanceGoldFly(GameManager::currentData.Gold - value, value,
                                    btnRewwardBonus->node().worldPosition());
}

} // namespace spellbough
