/*
 * Tests whether a point lies in a reward's box and plays the reward's exit: a gift is claimed at
 * once, while the seed shows its effects and opens a panel 0.25 seconds later.
 */
#include "treegame/RewardItem.h"

#include "engine/anim/Tween.h"
#include "treegame/RewardController.h"
#include "treegame/UITreeController.h"

namespace spellbough {

bool RewardItem::catches(Vec2 worldPoint) const {
    if (!box) return false;
    const Rect area = Rect::around(node().worldPosition(), box->size);
    // The comparisons are strict, so a point exactly on the edge is not caught.
    return area.min.x < worldPoint.x && worldPoint.x < area.max.x && area.min.y < worldPoint.y &&
           worldPoint.y < area.max.y;
}

Vec2 RewardItem::size() const {
    return box ? box->size : Vec2(0);
}

Node* RewardItem::showEffect(const Template& effect, float lifetime) const {
    if (!effect) return nullptr;
    Node& shown = instantiate(effect).setWorldPosition(node().worldPosition());
    shown.destroy(lifetime);
    return &shown;
}

void RewardItem::_btnClick() {
    RewardController::instance->ActiveGift(IDGift);
    showEffect(EFGift, 1);
    node().destroy();
}

void RewardItem::_hatgiong() {
    if (isrun) return;
    showEffect(EfTreeHatGiong, 1);
    start(collectSeed());
}

Sequence RewardItem::collectSeed() {
    // From here on _hatgiong ignores further calls.
    isrun = true;
    showEffect(EfGO, 1.75f);
    co_await seconds(0.25f);
    node().destroy();
    UITreeController::instance->_openPanelPopup();
}

void RewardItem::MoveToGold() {
    start(flyToGold());
}

Sequence RewardItem::flyToGold() {
    co_await nextFrame();
    // The flight takes 1.45 of the effect's 1.6 seconds, so it reaches the counter before the
    // effect goes. The tween belongs to the flyer because the item's own node is destroyed right
    // away.
    if (Node* flyer = showEffect(EfGO, 1.6f)) {
        // The counter moves through the world as the camera glides, so the aim is taken anew each frame.
        const auto fly = [flyer, from = flyer->worldPosition()](float share) {
            flyer->setWorldPosition(glm::mix(from, RewardController::instance->PotisionGold->worldPosition(), share));
        };
        tween::value(*flyer, 0, 1, 1.45f, fly).ease(Ease::OutQuad);
    }
    node().destroy();
}

} // namespace spellbough
