#pragma once

#include "engine/ui/Text.h"

namespace spellbough {

/// The menu's header: the player's gold, and the dots on the quest and daily-gift buttons, which it checks every
/// second.
class ListMapController : public Component {
public:
    static inline Handle<ListMapController> instance;

    void Initialize();
    void upDateUIListMEnu();
    /// Sets both dots.
    void CheclNotifi();
    void _btnBack();

    Handle<Text> txtGold;
    /// A passing note, put away whenever the header comes back.
    Handle<Node> ContenMain;
    Handle<Node> NotifiQuesst;
    Handle<Node> NotifiDaily;
    /// Holds the daily-gift dot, which is seen only while the button has a card to open.
    Handle<Node> whileGiftDue;

private:
    void onCreate() override;
    void onEnable() override;
};

} // namespace spellbough
