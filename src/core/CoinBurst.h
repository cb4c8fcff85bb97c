#pragma once

#include "engine/scene/Node.h"

/// The coins that arc from a reward to a gold counter. They are only a show: store the reward when it is claimed.
namespace spellbough {

/// Seconds from a burst until its coins are on the counter.
constexpr float coinBurstSeconds = 1.1f;

enum class CoinStart { Scattered, Together };

/// Sends 10 to 14 copies of `coin`, made under the canvas node `holder`, from one point of the world to another.
void flyCoins(const Template& coin, Node& holder, Vec2 from, Vec2 to, CoinStart start = CoinStart::Scattered);

/// Plays "Money" on a short-lived copy of `flash` over a counter's coin icon.
void flashCoin(const Template& flash, Node& icon);

} // namespace spellbough
