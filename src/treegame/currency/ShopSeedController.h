#pragma once

#include "treegame/currency/CurrencyShop.h"

namespace spellbough {

/// The seed popup, built from the template "ShopSeed". Each of its buttons grants at once.
class ShopSeedController final : public CurrencyShop<ShopSeedController> {
public:
    static constexpr int freeAmount = 5;
    static int packAmount(int buttonID);

    static ShopSeedController& getShopSeed(Node& canvas) { return open(canvas, "ShopSeed"); }

    void freeAdsClick();
    void buttonClick(int buttonID);
    void unblock() { blockShopSeed = false; }

    /// A grant is under way, and presses are ignored.
    bool blockShopSeed = false;

private:
    void grant(int seeds);
};

} // namespace spellbough
