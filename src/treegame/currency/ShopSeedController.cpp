/*
 * Grants seeds for a free offer or a pack button, with one grant under way at a time; both
 * callbacks release the block.
 */
#include "treegame/currency/ShopSeedController.h"

#include "core/GlobalFunction.h"
#include "treegame/currency/CurrencyView.h"

namespace spellbough {

int ShopSeedController::packAmount(int buttonID) {
    constexpr int smallestPack = 15;
    constexpr int step = 10;
    constexpr int lastPack = 4;
    // ID 2 gives 15 + 10 * 2 = 35, while 4 and every ID out of range give 55.
    return smallestPack + step * (buttonID >= 0 && buttonID < lastPack ? buttonID : lastPack);
}

void ShopSeedController::freeAdsClick() {
    if (std::exchange(blockShopSeed, true)) return;
    GlobalFunction::shopSeedFreeAds([this] { grant(freeAmount); }, [this] { unblock(); });
}

void ShopSeedController::buttonClick(int buttonID) {
    if (std::exchange(blockShopSeed, true)) return;
    GlobalFunction::shopSeedButtonClick(
        buttonID, [this, buttonID] { grant(packAmount(buttonID)); }, [this] { unblock(); });
}

void ShopSeedController::grant(int seeds) {
    // Stored before the counters update, because they read the stored amount as the number to
    // count to.
    CoinPref::addSeed(seeds);
    SeedViewController::UpdateViewAll(0);
    unblock();
}

} // namespace spellbough
