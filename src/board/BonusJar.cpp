/*
 * Sets the price of the next reward by how many were paid before, and turns a full jar into
 * unclaimed gold in one transaction.
 */
#include "board/BonusJar.h"

#include "board/UnclaimedGold.h"
#include "core/GameManager.h"
#include "core/StStorageLocal.h"
#include "core/StoredCount.h"

namespace spellbough {

int bonusJar::goal() {
    switch (storedCount::get(TimesClameBonus)) {
    case 0: return 5;
    case 1: return 10;
    case 2: return 15;
    default: return 20;
    }
}

bool bonusJar::payIfFull() {
    int& count = GameManager::currentData.CountBonus;
    // Read before TimesClameBonus grows. With one reward paid the goal is 10, so a count of 12
    // pays out and leaves 2.
    const int due = goal();
    if (count < due) return false;
    const auto together = StStorageLocal::transaction();
    count -= due;
    GameManager::SaveData();
    // The panel's bar starts again from an empty jar.
    StStorageLocal::SetInt(CurrentCountBonus, 0);
    StStorageLocal::SetBool(IsShowAnimation, true);
    storedCount::add(TimesClameBonus, 1);
    unclaimedGold::add(rewardGold);
    return true;
}

} // namespace spellbough
