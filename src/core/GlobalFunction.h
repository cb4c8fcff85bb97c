#pragma once

#include <functional>

namespace spellbough {

/// The hooks behind the tree mode's coin and seed shops. They take no payment and show no advertisement: each succeeds
/// before it returns.
class GlobalFunction {
public:
    using Action = std::function<void()>;

    static void shopCoinFreeAds(const Action& onSuccessAds, const Action& onFailedAds);
    static void shopCoinButtonClick(int buttonID, const Action& success, const Action& failure);
    static void shopSeedFreeAds(const Action& onSuccessAds, const Action& onFailedAds);
    static void shopSeedButtonClick(int buttonID, const Action& success, const Action& failure);
};

} // namespace spellbough
