/*
 * Keeps all unclaimed gifts as one stored sum, so claiming a gift adds its amount with the sign
 * turned.
 */
#include "board/UnclaimedGold.h"

#include "core/StoredCount.h"
#include "core/StoredKeys.h"

namespace spellbough::unclaimedGold {

int total() {
    return storedCount::get(storedKeys::unclaimedGold);
}

void add(int gold) {
    storedCount::add(storedKeys::unclaimedGold, gold);
}

void markClaimed(int gold) {
    storedCount::add(storedKeys::unclaimedGold, -gold);
}

} // namespace spellbough::unclaimedGold
