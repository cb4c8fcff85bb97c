#pragma once

#include <string_view>

namespace spellbough {

/// Adds to a plain stored count, which never goes below 0.
void addToStoredCount(std::string_view key, int add);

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
