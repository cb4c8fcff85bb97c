#include "treegame/daily/ItemsData.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "treegame/currency/CoinPref.h"

namespace spellbough {

ItemsData& ItemsData::instance() {
    return engine().shared<ItemsData>();
}

int ItemsData::ItemPackage::number() const {
    return engine().store().getInt(key());
}

void ItemsData::ItemPackage::addNumber(int add) const {
    addToStoredCount(key(), add);
}

ItemFunction* ItemsData::ItemPackage::function() {
    if (!_function) _function = std::dynamic_pointer_cast<ItemFunction>(KnownClass::make(type));
    return _function.get();
}

} // namespace spellbough
