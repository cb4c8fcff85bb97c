#pragma once

#include "engine/render/Art.h"
#include "treegame/daily/KnownClass.h"

namespace spellbough {

/// A kind of item that is used up in a tree level.
class ItemFunction : public KnownClass {
public:
    virtual bool isUsable() const = 0;
    virtual void useItem() = 0;
    virtual std::string description() const = 0;
    virtual std::string use_guide() const = 0;
    virtual Art image() const = 0;

    int cost = 0;
    bool isAlive = true;
};

/// An item with no effect, text or picture.
class Item_Indomitable final : public ItemFunction {
public:
    static constexpr std::string_view name = "Item_Indomitable";

    std::string_view className() const override { return name; }
    bool isUsable() const override { return true; }
    void useItem() override {}
    std::string description() const override { return {}; }
    std::string use_guide() const override { return {}; }
    Art image() const override { return {}; }
};

} // namespace spellbough
