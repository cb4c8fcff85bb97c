#include "board/UnclaimedGold.h"

#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"

#include <algorithm>

namespace spellbough::unclaimedGold {

int total() {
    return std::max(StStorageLocal::GetInt(storedKeys::unclaimedGold), 0);
}

void add(int gold) {
    StStorageLocal::SetInt(storedKeys::unclaimedGold, total() + gold);
}

void markClaimed(int gold) {
    StStorageLocal::SetInt(storedKeys::unclaimedGold, std::max(total() - gold, 0));
}

} // namespace spellbough::unclaimedGold
