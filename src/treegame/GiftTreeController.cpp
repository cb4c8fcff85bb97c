/*
 * Queues a hidden toast for each gift and plays them one by one: ShowGift appends, onUpdate starts
 * showFirst when none is running, and showFirst removes the toast it has shown.
 */
#include "treegame/GiftTreeController.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Text.h"

namespace spellbough {

const Template* GiftTreeController::templateFor(TypeGift type) const {
    switch (type) {
    case TypeGift::Gold: return &ItemGiftGold;
    case TypeGift::HintRandom: return &ItemGiftHintRandom;
    case TypeGift::HintPick: return &ItemGiftHitChoose;
    case TypeGift::HintGreat: return &ItemGiftHinGreat;
    default: return nullptr;
    }
}

void GiftTreeController::ShowGift(int value, TypeGift type) {
    const Template* recipe = templateFor(type);
    // A type without a template gets no toast.
    if (!recipe) return;
    Node& toast = instantiate(*recipe, *ParentGift);
    toast.child(1).get<Text>()->text = "+" + std::to_string(value);
    ListOder.emplace_back(toast.setActive(false));
}

void GiftTreeController::onUpdate(float /*dt*/) {
    if (!ListOder.empty() && !isShow) start(showFirst());
}

Sequence GiftTreeController::showFirst() {
    isShow = true;
    const Handle<Node> toast = ListOder.front();
    toast->setActive(true).alpha = 0;
    tween::moveY(*toast, toastHeight, 0.01f);
    tween::fade(*toast, 1, 0.25f);
    // The fade in runs within these 2 seconds. With the fade out of 0.5 seconds a toast takes 2.5
    // seconds, so three in a row take about 7.5.
    co_await seconds(2);
    tween::fade(*toast, 0, 0.5f);
    co_await seconds(0.5f);
    ListOder.pop_front();
    toast->destroy();
    isShow = false;
}

} // namespace spellbough
