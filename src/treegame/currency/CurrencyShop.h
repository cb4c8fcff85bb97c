#pragma once

#include "engine/Engine.h"
#include "engine/anim/Animator.h"

namespace spellbough {

/// What the coin and the seed popup share. The node's Animator gets the boolean "show".
template <class Shop>
class CurrencyShop : public Component {
public:
    /// The popups of this kind that are alive, oldest first.
    static std::vector<Handle<Shop>>& shopCoins() { return engine().shared<Registry>().alive; }

    /// Also accepts presses again after a grant that never answered.
    Shop& show() {
        Shop& shop = static_cast<Shop&>(*this);
        shop.unblock();
        node().setActive(true);
        anim().setBool("show", true);
        return shop;
    }

    void hide() { anim().setBool("show", false); }
    void totallyHide() { node().setActive(false); }

protected:
    /// Shows the scene's popup, which is built under `canvas` the first time.
    static Shop& open(Node& canvas, std::string_view templateName) {
        if (shopCoins().empty()) instantiate(engine().scenes.findTemplate(templateName), canvas);
        return shopCoins().at(0)->show();
    }

private:
    struct Registry {
        std::vector<Handle<Shop>> alive;
    };

    void onCreate() override { shopCoins().emplace_back(static_cast<Shop*>(this)); }
    void onDestroy() override {
        std::erase_if(shopCoins(), [this](const auto& shop) { return !shop || shop.get() == this; });
    }

    Animator& anim() const { return node().template ensure<Animator>(); }
};

} // namespace spellbough
