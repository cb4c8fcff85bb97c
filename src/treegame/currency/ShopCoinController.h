#pragma once

#include "treegame/currency/CurrencyShop.h"

namespace spellbough {

/// The coin popup, built from the template "ShopCoin". Each of its buttons grants at once.
class ShopCoinController final : public CurrencyShop<ShopCoinController> {
public:
    static constexpr int freeAmount = 55;
    static int packAmount(int buttonID);

    static ShopCoinController& getShopCoin(Node& canvas) { return open(canvas, "ShopCoin"); }

    void freeAdsClick();
    void buttonClick(int buttonID);
    void unblock() { blockShopCoin = false; }

    /// A grant is under way, and presses are ignored.
    bool blockShopCoin = false;

private:
    void grant(int coins);
};

} // namespace spellbough
