#pragma once

#include "core/Enums.h"
#include "engine/scene/Node.h"

#include <deque>

namespace spellbough {

/// Announces collected gifts with a "+N" toast each, one at a time and in order.
class GiftTreeController : public Component {
public:
    void ShowGift(int value, TypeGift type);

    Handle<Node> ParentGift;
    /// Child 1 of a toast has its Text.
    Template ItemGiftGold, ItemGiftHintRandom, ItemGiftHitChoose, ItemGiftHinGreat;
    /// The toasts in order; the first is the one on show.
    std::deque<Handle<Node>> ListOder;
    bool isShow = false;

    /// How far above `ParentGift` a toast shows.
    static constexpr float toastHeight = 400;

private:
    void onUpdate(float dt) override;
    const Template* templateFor(TypeGift type) const;
    Sequence showFirst();
};

} // namespace spellbough
