#pragma once

#include "engine/scene/Signal.h"
#include "menus/SettingSwitches.h"

namespace spellbough {

/// The menu's settings: the switches, the tutorial replays and the outbound links. The panel switcher opens and closes
/// it. Child 0 of its node is the dim layer and child 1 the card.
class SettingController : public SettingSwitches {
public:
    SettingController() : SettingSwitches(SoundClick::AfterSwitching) {}

    void Open();
    void Close();

    void _btnBack();
    /// Replays level 1 with its tutorial. The menu then comes back on this panel.
    void _btnHelp();
    void _btnTreeHelp();
    void _btnRate();
    void _btnMoreGame();
    void _btnProxy();     ///< The privacy policy.
    void _btnFacebook();  ///< The maker's social page.
    void _btnIntageram(); ///< The maker's photo page.

    Signal<> treeTutorialRequested;
    bool isEnibleClick = false; ///< Back works.
};

} // namespace spellbough
