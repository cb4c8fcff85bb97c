/*
 * Each hook logs its call and runs the success callback at once, on the caller's stack. An empty
 * callback is skipped, since calling it would throw. The failure callbacks are never called, and
 * the button ids are only logged.
 */
#include "core/GlobalFunction.h"

#include "engine/platform/Log.h"

namespace spellbough {

void GlobalFunction::shopCoinFreeAds(const Action& onSuccessAds, const Action&) {
    log::debug("Shopcoin FreeAds");
    if (onSuccessAds) onSuccessAds();
}

void GlobalFunction::shopCoinButtonClick(int buttonID, const Action& success, const Action&) {
    log::debug("Shopcoin Button {}", buttonID);
    if (success) success();
}

void GlobalFunction::shopSeedFreeAds(const Action& onSuccessAds, const Action&) {
    log::debug("shopSeed FreeAds");
    if (onSuccessAds) onSuccessAds();
}

void GlobalFunction::shopSeedButtonClick(int buttonID, const Action& success, const Action&) {
    log::debug("shopSeed Button {}", buttonID);
    if (success) success();
}

} // namespace spellbough
