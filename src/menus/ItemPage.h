#pragma once

#include "core/Enums.h"
#include "engine/ui/Text.h"

namespace spellbough {

class ListPageController;

/// One level's tile in a page's list. A locked level shows its number, the level reached its letters in a ring, and a
/// finished one its word.
class ItemPage : public Component {
public:
    /// Sets the letters of `value` out in a ring, shuffled.
    void CreateKeyWord(const std::string& value);
    static void InstanceKeyWord(Vec2 position, const Template& letter, Node& parent, KeyWord key);
    void _btnClick();

    StatusLevel statusLock = StatusLevel::Lock;
    /// The three faces. `Lock` and `Unlock` (finished) carry an Image.
    Handle<Node> Lock;
    Handle<Node> During;
    Handle<Node> Unlock;
    Handle<Node> ParentListKey;
    /// One letter of the ring, with a Text.
    Template preFabKey;
    Color colorCurrentItem;
    std::string stringWord; ///< The level's wheel, as its record writes it.
    int LevelItem = 0;      ///< The level's number.
    Handle<ListPageController> currentListPage;
    Handle<Text> txtLevelLock;
    Handle<Text> txtDuring;
    Handle<Text> txtLevelUnLock;
    Handle<Text> txtWordUnlock;

private:
    void onStart() override;
};

} // namespace spellbough
