#pragma once

#include "treegame/daily/ItemFunction.h"

namespace spellbough {

/// The kinds of item, each with the stored number that the player holds.
class ItemsData {
public:
    class ItemPackage {
    public:
        explicit ItemPackage(std::string_view className) : type(className) {}

        int number() const;
        /// Never goes below 0.
        void addNumber(int add) const;
        /// Made on first use. Null when `type` names no item.
        ItemFunction* function();

        std::string type;

    private:
        std::string key() const { return "Item" + type; }

        std::shared_ptr<ItemFunction> _function;
    };

    /// Made on the first request.
    static ItemsData& instance();

    std::vector<ItemPackage> packages{ItemPackage(Item_Indomitable::name)};
};

} // namespace spellbough
