/*
 * Grants coins for a free offer or a pack button. A press blocks further ones until a callback
 * from GlobalFunction grants or unblocks.
 */
#include "treegame/currency/ShopCoinController.h"

#include "core/GlobalFunction.h"
#include "treegame/currency/CurrencyView.h"

namespace spellbough {

int ShopCoinController::packAmount(int buttonID) {
    constexpr std::array packs{50, 150, 200, 350};
    constexpr int largestPack = 500;
    // IDs 0 to 3 index the table, and any other, even a negative one, gives 500.
    return buttonID >= 0 && buttonID < std::ssize(packs) ? packs[buttonID] : largestPack;
}

void ShopCoinController::freeAdsClick() {
    // The exchange returns the old value, so only the first press goes on.
    if (std::exchange(blockShopCoin, true)) return;
    GlobalFunction::shopCoinFreeAds([this] { grant(freeAmount); }, [this] { unblock(); });
}

void ShopCoinController::buttonClick(int buttonID) {
    if (std::exchange(blockShopCoin, true)) return;
    GlobalFunction::shopCoinButtonClick(
        buttonID, [this, buttonID] { grant(packAmount(buttonID)); }, [this] { unblock(); });
}

void ShopCoinController::grant(int coins) {
    CoinPref::addCoin(coins);
    CoinViewController::UpdateViewAll(0);
    unblock();
}

} // namespace spellbough
