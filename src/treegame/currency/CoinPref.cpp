/*
 * Keeps the coin and seed amounts as stored counts, each under its own key, so neither affects the
 * other.
 */
#include "treegame/currency/CoinPref.h"

#include "core/StoredCount.h"

namespace spellbough {

int CoinPref::getCoin() {
    return storedCount::get(coinKey);
}

int CoinPref::getSeed() {
    return storedCount::get(seedKey);
}

void CoinPref::addCoin(int add) {
    storedCount::add(coinKey, add);
}

void CoinPref::addSeed(int add) {
    storedCount::add(seedKey, add);
}

} // namespace spellbough
