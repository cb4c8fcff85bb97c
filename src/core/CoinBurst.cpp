/*
 * Animates copies of a coin from a reward to a counter, and a flash on the counter's icon. Each
 * copy is given its tweens and its removal time when it is made, so nothing has to be tracked or
 * cleaned up afterwards.
 */
#include "core/CoinBurst.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Random.h"

namespace spellbough {

namespace {

constexpr int fewestCoins = 10;
constexpr int mostCoins = 14;
constexpr float gapBetweenCoins = 0.025f;
constexpr float flightSeconds = 1;
constexpr float coinLifetime = 1.2f;
constexpr float flashLifetime = 0.5f;

/// Swings out to the right and comes up to the counter from below. In world units.
Bezier arc(Vec2 from, Vec2 to, int lift) {
    // The third point lies 3 units below the counter, which makes the coin arrive rising. `lift`
    // tilts the start, so that the paths differ.
    return {from, from + Vec2(2, lift), to - Vec2(0, 3), to + Vec2(0.15f, 0)};
}

} // namespace

void flyCoins(const Template& coin, Node& holder, Vec2 from, Vec2 to, CoinStart start) {
    Random& random = engine().cosmeticRandom();
    // The upper bound of `range` is exclusive, hence the + 1.
    const int count = random.range(fewestCoins, mostCoins + 1);
    for (int i = 0; i < count; ++i) {
        Node& flying = instantiate(coin, holder).setWorldPosition(from).setScale(1.5f);
        if (start == CoinStart::Scattered) {
            const int left = random.range(-50, 50);
            const int up = random.range(-50, 100);
            // The scatter is in the holder's units, unlike `from`, and must come before the arc is
            // built, because the arc starts at the coin's own place.
            flying.setPosition(flying.position() + Vec2(-left, up));
        }
        const float delay = gapBetweenCoins * static_cast<float>(i);
        tween::scale(flying, 1, flightSeconds).delay(delay);
        tween::moveAlong(flying, arc(flying.worldPosition(), to, random.range(-1, 3)), flightSeconds)
            .ease(Ease::InOutSine)
            .delay(delay);
        flying.destroy(coinLifetime);
    }
}

void flashCoin(const Template& flash, Node& icon) {
    Node& copy = instantiate(flash, icon);
    // The flash template must have an Animator somewhere inside it.
    copy.findFirst<Animator>(Node::Search::All)->play("Money");
    copy.destroy(flashLifetime);
}

} // namespace spellbough
