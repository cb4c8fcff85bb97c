#include "treegame/currency/CoinPref.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"

namespace spellbough {

void addToStoredCount(std::string_view key, int add) {
    Store& store = engine().store();
    const std::int64_t sum = std::int64_t{store.getInt(key)} + add;
    store.setInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

int CoinPref::getCoin() {
    return engine().store().getInt(coinKey);
}

int CoinPref::getSeed() {
    return engine().store().getInt(seedKey);
}

void CoinPref::addCoin(int add) {
    addToStoredCount(coinKey, add);
}

void CoinPref::addSeed(int add) {
    addToStoredCount(seedKey, add);
}

} // namespace spellbough
