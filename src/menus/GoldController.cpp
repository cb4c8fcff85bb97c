/*
 * Flies coins to the gold counter and then counts it up. The counter's node is borrowed from its
 * panel by the first flight and handed back in `onDisable`; `flights` tells how many overlapping
 * flights still need it.
 */
#include "menus/GoldController.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Random.h"
#include "toolkit/CountUp.h"

namespace spellbough {
namespace {

constexpr float startDelay = 0.5f;
constexpr int coinCount = 15;
constexpr float gapBetweenCoins = 0.025f;
constexpr float scatter = 100;
constexpr float hoverSeconds = 0.25f;
constexpr float flightSeconds = 1;
constexpr float countSeconds = 0.4f;

} // namespace

void GoldController::InstanceGoldFly(int curr, int ValueAdd, Vec2 from) {
    ab = curr;
    // Under an inactive parent the node stays inactive, so the counter must not be borrowed.
    if (!node().setActive(true).activeInHierarchy()) return;
    // Only the first flight records the counter's place. A later one would record its place under
    // this node, and it could not be put back.
    if (flights++ == 0) {
        placeInPanel = btnShopGO->siblingIndex();
        positionInPanel = btnShopGO->anchoredPosition();
        scaleInPanel = btnShopGO->scale();
        btnShopGO->setParent(&node());
        ChangValue(curr);
    }
    start(fly(curr, curr + ValueAdd, node().toLocal(from)));
}

// Lasts about 2.5 seconds: 0.5 of delay, 15 gaps of 0.025, 1.25 for the last coin and 0.4 of
// counting.
Sequence GoldController::fly(int from, int to, Vec2 origin) {
    co_await seconds(startDelay);
    for (int i = 0; i < coinCount; ++i) {
        co_await seconds(gapBetweenCoins);
        sendCoin(origin);
    }
    co_await seconds(hoverSeconds + flightSeconds);
    countUp(*this, from, to, countSeconds, [this](int value) { ChangValue(value); });
    co_await seconds(countSeconds);
    // The last flight leaves the count at 1 for `onDisable`, which takes 0 to mean that nothing
    // was borrowed.
    if (flights == 1)
        node().setActive(false);
    else
        --flights;
}

void GoldController::sendCoin(Vec2 origin) {
    Random& random = engine().cosmeticRandom();
    const Vec2 offset{random.range(-scatter, scatter), random.range(-scatter, scatter)};
    Node& coin = instantiate(GoldFly, node()).setPosition(origin + offset).setScale(0);
    tween::scale(coin, 1, hoverSeconds).ease(Ease::OutBack);
    // The delay lets the coin finish growing at its scattered spot before it sets off.
    tween::moveWorld(coin, btnShopGO->worldPosition(), flightSeconds).delay(hoverSeconds);
    coin.destroy(hoverSeconds + flightSeconds);
}

void GoldController::ChangValue(int value) {
    shown = value;
    txtTexxt->text = std::to_string(value);
}

// The counter's owner may refresh it during the flight, and the count would then start with a jump back.
void GoldController::onLateUpdate(float) {
    ChangValue(shown);
}

// A flight that is cut short ends here too, so the counter always finds its way back.
void GoldController::onDisable() {
    tween::cancel(*this);
    if (std::exchange(flights, 0) == 0 || !btnShopGO || !panelShop) return;
    btnShopGO->setParent(panelShop.get(), Node::Keep::Local);
    // The sibling index can be restored only after the node is back under its panel.
    btnShopGO->setAnchoredPosition(positionInPanel).setScale(scaleInPanel).setSiblingIndex(placeInPanel);
    // Shows the real balance, which also corrects a count that was stopped halfway.
    ChangValue(GameManager::currentData.Gold);
}

} // namespace spellbough
