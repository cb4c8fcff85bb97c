#pragma once

#include <string_view>

namespace spellbough {

/// The coins and seeds of the tree levels. They have nothing to do with the word game's gold.
namespace CoinPref {

constexpr std::string_view coinKey = "coin";
constexpr std::string_view seedKey = "seed";

int getCoin();
int getSeed();
void addCoin(int add);
void addSeed(int add);

} // namespace CoinPref

} // namespace spellbough
