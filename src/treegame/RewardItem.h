#pragma once

#include "core/Enums.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// A gift or a seed hanging in the sky, which a bough collects by growing into its box.
class RewardItem : public Component {
public:
    /// Strictly inside the size of the node's BoxCollider, around the node. Offset and scale do not count.
    bool catches(Vec2 worldPoint) const;
    /// The size of that box, in world units.
    Vec2 size() const;

    /// Collects the gift.
    void _btnClick();
    /// Collects the seed ("hat giong"), which ends in the end-of-tree popup.
    void _hatgiong();
    /// Turns into `EfGO` and flies to the gold counter. It grants nothing.
    void MoveToGold();

    TypeGift currentReward{};
    /// In its tree's list of gifts.
    int IDGift = 0;
    int Value = 0;
    /// The effect of a collected gift, and the two of a collected seed. Each is optional.
    Template EFGift, EfTreeHatGiong, EfGO;
    /// The seed is being collected.
    bool isrun = false;

private:
    void onCreate() override { box = node().get<BoxCollider>(); }
    /// Null without a template.
    Node* showEffect(const Template& effect, float lifetime) const;
    Sequence collectSeed();
    Sequence flyToGold();

    Handle<BoxCollider> box;
};

} // namespace spellbough
