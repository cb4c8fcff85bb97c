/*
 * Keeps the held number of an item in the stored counts, under a key built from its type, and
 * makes the item's object on demand.
 */
#include "treegame/daily/ItemsData.h"

#include "core/StoredCount.h"
#include "engine/Engine.h"

namespace spellbough {

ItemsData& ItemsData::instance() {
    return engine().shared<ItemsData>();
}

int ItemsData::ItemPackage::number() const {
    return storedCount::get(key());
}

void ItemsData::ItemPackage::addNumber(int add) const {
    storedCount::add(key(), add);
}

ItemFunction* ItemsData::ItemPackage::function() {
    // A type that makes no item leaves the pointer null, so the next call tries again.
    if (!_function) _function = std::dynamic_pointer_cast<ItemFunction>(KnownClass::make(type));
    return _function.get();
}

} // namespace spellbough
