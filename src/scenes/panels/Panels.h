#pragma once

#include "engine/ui/Text.h"
#include "scenes/widgets/Palette.h"

/// The panels that open over the menu and the word game. Each builder adds one inactive child to `parent`, which should
/// fill a canvas, and returns its controller. `accent` is the colour of the title plate.
namespace spellbough {

class BoardLinks;
class DailyGiftController;
class GoldController;
class GoldFlyUIControl;
class RankController;
class SettingController;
class SettingMain;
class ShopInGamePlay;
class UIGamePlayController;
struct MenuParts;

SettingController& buildMenuSettings(Node& parent);
SettingMain& buildWordSettings(Node& parent, Color accent);
ShopInGamePlay& buildShop(Node& parent, Color accent = widgets::palette::coral);
RankController& buildRatePrompt(Node& parent, Color accent = widgets::palette::coral);
GoldFlyUIControl& buildGiftBox(Node& parent);
DailyGiftController& buildDailyCard(Node& parent);
/// Coins fly to `counter`, whose number is `gold`.
GoldController& buildCoinFlight(Node& parent, Node& counter, Text& gold);

/// Builds the menu's panels over its screens, and hands them to the switcher and the quests.
void addMenuPanels(const MenuParts& menu);
/// Builds the shop, settings, rate prompt and gift box, and connects them to the display and the board.
void addWordScenePanels(Node& popups, UIGamePlayController& display, BoardLinks& links, Color accent);

} // namespace spellbough
