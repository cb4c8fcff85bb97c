#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// The menu's coin flight: coins fly straight to a gold counter, which then counts up. It is only a show, and the
/// caller stores the gold. Its node is a layer over the panels that is active only while coins fly.
class GoldController : public Component {
public:
    /// The counter goes from `curr` to `curr + ValueAdd`, and ends on the player's gold. `from` is in the world.
    void InstanceGoldFly(int curr, int ValueAdd, Vec2 from);
    void ChangValue(int value);

    Handle<Node> panelShop; ///< The counter's usual parent.
    Handle<Node> btnShopGO; ///< The counter, which is lifted into this layer for the flight.
    Template GoldFly;       ///< One coin.
    Handle<Text> txtTexxt;
    int ab = 0; ///< Where the latest count starts.

private:
    void onLateUpdate(float dt) override;
    void onDisable() override;
    Sequence fly(int from, int to, Vec2 origin);
    void sendCoin(Vec2 origin);

    int flights = 0;
    int shown = 0;
    int placeInPanel = 0;
    Vec2 positionInPanel{0};
    Vec2 scaleInPanel{1};
};

} // namespace spellbough
