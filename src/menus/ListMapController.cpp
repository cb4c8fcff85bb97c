/*
 * Brings both dots up to date when the header is enabled and on a repeating check after that,
 * reading the gift and quest records afresh each time, so a change made elsewhere needs no signal.
 * The gold text is not part of that check and follows calls to upDateUIListMEnu.
 */
#include "menus/ListMapController.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "menus/DailyGiftController.h"
#include "menus/QuestRules.h"

namespace spellbough {

void ListMapController::onCreate() {
    if (!instance) instance = this;
}

void ListMapController::onEnable() {
    ContenMain->setActive(false);
    CheclNotifi();
    repeat("CheclNotifi", 1, 1, [this] { CheclNotifi(); });
}

void ListMapController::Initialize() {
    node().setActive(true);
    upDateUIListMEnu();
}

void ListMapController::upDateUIListMEnu() {
    txtGold->text = std::to_string(GameManager::currentData.Gold);
}

void ListMapController::CheclNotifi() {
    const DailyGiftGame& gifts = GameManager::currentDataDailyGift;
    for (const GiftInDay& gift : gifts.ListDailyGift) {
        // With no gift listed for the current day this dot keeps its last state, and the holder
        // set below still decides whether it is seen.
        if (gift.DayGift == gifts.CurrentDay) NotifiDaily->setActive(!gift.isCollect);
    }
    whileGiftDue->setActive(DailyGiftController::isTodaysCardDue());
    NotifiQuesst->setActive(questRules::wantsAttention(GameManager::currentDataQuest));
}

void ListMapController::_btnBack() {
    SoundController::playOnce(&SoundClips::ButtonBack);
    after(0.1f, [this] { node().setActive(false); });
}

} // namespace spellbough
