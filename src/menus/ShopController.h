#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// A shop page with the player's gold over a list of offers.
class ShopController : public Component {
public:
    static constexpr Vec2 listPosition{0, -127};

    void Initialize();
    void _btnBack();

    Handle<Text> txtGold;
    Handle<Node> ScrollviewGO;

private:
    void onEnable() override;
};

} // namespace spellbough
