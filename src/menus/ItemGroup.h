#pragma once

#include "core/Enums.h"
#include "engine/ui/Button.h"

namespace spellbough {

/// One page's tile on a group's card. It leads to the page's levels, or, just after its lock has opened, straight to
/// the page's first level.
class ItemGroup : public Component {
public:
    void Show();
    /// Opens the lock if this is the page that has just been unlocked.
    void AminShowLokKEy();
    void _btnClick();

    StatusLevel statusItemGroup = StatusLevel::Lock;
    /// Its child 0 is the lock's icon. The tile's child 0 unless set.
    Handle<Node> Lock;
    /// Marks the page that the player has reached. The tile's child 2 unless set.
    Handle<Node> Current;
    int IDGroup = 0; ///< From 0.
    int IDPage = 0;  ///< From 0.
    Handle<Button> myselfButton;
    /// The lock has turned and springs open.
    Signal<> lockSprang;

private:
    Sequence unlocking();
    Sequence delayRate();

    int IDUnlock = 0;
    bool isClickUnlock = false;
    bool isclick = false; ///< Only the first tap counts.
    /// The tile came up with the lock that the player has just opened, and it is yet to open.
    bool showsNewLock = false;
};

} // namespace spellbough
