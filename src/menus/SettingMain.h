#pragma once

#include "menus/SettingSwitches.h"

namespace spellbough {

/// The word game's settings: the switches, and a way home. Child 0 of its node is the dim layer and child 1 the card.
class SettingMain : public SettingSwitches {
public:
    SettingMain() : SettingSwitches(SoundClick::BeforeSwitching) {}

    void Initialize();
    void _btnBack();
    void _btnMainHome();
};

} // namespace spellbough
