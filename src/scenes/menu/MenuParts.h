#pragma once

#include "engine/ui/Button.h"
#include "menus/ControllerUI.h"
#include "menus/MainUIController.h"

namespace spellbough {

/// What the builders of the menu's screens work with. Each builder hands its controller to the switcher.
struct MenuParts {
    /// The top of the scene, for what stands in the world.
    Node& root;
    /// The canvas layer of the main screen, the group browser and the level list.
    Node& screens;
    /// The canvas layer over them. A later child covers an earlier one.
    Node& popups;
    ControllerUI& switcher;
    MainUIController& main;
    /// The main screen's gold counter, alone in a holder of its own. Set by buildMainScreen.
    Handle<Node> shopButton;
};

void buildQuests(const MenuParts& parts);
/// After the quests, which one of its buttons opens.
void buildMainScreen(MenuParts& parts);
void buildGroupBrowser(const MenuParts& parts);
void buildLevelList(const MenuParts& parts);

/// The Back button and the gold counter in the top corners of a screen.
struct TopBar {
    Button& back;
    Button& shop;
    Text& gold;
};
TopBar buildTopBar(Node& screen);

/// Where the gold counter sits, from the top right corner.
Vec2 goldCounterPosition();

} // namespace spellbough
