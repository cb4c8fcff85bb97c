#include "board/BonusJar.h"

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

} // namespace spellbough
