/*
 * Shows one quest in a row and handles its claim. assign picks the quest by list and place, copies
 * its record into current and redraws the row from that copy. A claim has to change both the copy
 * and the record, as the row draws from the one while the other is what gets saved. After a claim,
 * a daily row stays with its mark, while a main row waits a little and then turns to its next
 * quest or disappears.
 */
#include "menus/ItemQuestControl.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "menus/ListMapController.h"
#include "menus/MenuRules.h"
#include "menus/PanelChange.h"
#include "menus/QuestController.h"
#include "menus/QuestRules.h"

namespace spellbough {

namespace {

constexpr float claimedMarkSeconds = 1.5f;

} // namespace

void ItemQuestControl::assign(bool daily, std::size_t place) {
    isDaily = daily;
    placeInList = place;
    current = record();
    show();
}

void ItemQuestControl::onEnable() {
    // A change of tab may have cut short the wait after a claim.
    if (!isDaily && current.isCollect) moveOn();
}

// Looked up by place at each call, so a row has to be assigned before it is claimed.
ItemQuest& ItemQuestControl::record() const {
    DataQuest& quests = GameManager::currentDataQuest;
    return (isDaily ? quests.ListQuestDaily : quests.ListQuestMain).at(placeInList);
}

void ItemQuestControl::show() {
    // Negative progress shows as 0. Progress of 12 towards 10 reads "12/10" with the bar held at
    // full, and a target of 0 is divided as 1.
    const int progress = std::max(current.CurrentQuest, 0);
    txtTitle->text = current.Title;
    txtValueGift->text = std::to_string(current.CountGift);
    txtSlide->text = std::to_string(progress) + "/" + std::to_string(current.TagetQuest);
    slide->fillAmount =
        std::min(static_cast<float>(progress) / static_cast<float>(std::max(current.TagetQuest, 1)), 1.f);

    // Exactly one of the mark, Claim and Go shows, provided that a collected quest doesn't count
    // as claimable.
    const bool claimable = questRules::isClaimable(current);
    Claimed->setActive(current.isCollect);
    btnClaim->setActive(claimable);
    btnGo->setActive(!claimable && !current.isCollect);
    shown.emit();
}

void ItemQuestControl::moveOn() {
    if (const auto next = QuestController::UpdateNEwQuest(current))
        assign(false, *next);
    else
        node().destroy();
}

void ItemQuestControl::_btnClaim() {
    SoundController::play(&SoundClips::GiftClaim);
    // Asks the record rather than the copy, so a second press plays the sound but pays nothing.
    if (record().isCollect) return;
    // The quest is marked and saved in the callback, together with the payment, rather than as a
    // separate step after it.
    GameManager::payReward(current.typeGift, current.CountGift, [this] {
        current.isCollect = record().isCollect = true;
        GameManager::SaveDataQuest();
    });

    // Before the coins set off, so that the counter waits for them and never runs backward.
    ListMapController::instance->upDateUIListMEnu();
    QuestController& panel = *QuestController::instance;
    if (current.typeGift == TypeGift::Gold) panel.ShowAnimGold(current.CountGift);
    if (isDaily)
        panel.checkvalueClaimGift();
    else
        after(claimedMarkSeconds, [this] { moveOn(); });
    // Puts the collected mark on the row, where a main quest keeps it for 1.5 seconds until
    // moveOn.
    show();
}

void ItemQuestControl::_btnGoQuest() {
    if (panelChange::isUnderWay()) return;
    SoundController::playOnce(&SoundClips::ButtonIn);
    // The cursor has to point at the level to play before the jump, which names no level itself.
    menuRules::moveCursorToLevelToPlay();
    panelChange::jumpToWordGame();
}

} // namespace spellbough
