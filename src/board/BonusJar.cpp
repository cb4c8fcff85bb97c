#include "board/BonusJar.h"

#include "core/StStorageLocal.h"

namespace spellbough {

int bonusJar::goal() {
    switch (StStorageLocal::GetInt(TimesClameBonus)) {
    case 0: return 5;
    case 1: return 10;
    case 2: return 15;
    default: return 20;
    }
}

} // namespace spellbough
