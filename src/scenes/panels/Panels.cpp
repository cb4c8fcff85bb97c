/*
 * Puts the panels together for the menu and for the word scenes, and wires their signals to the
 * controllers that open them or depend on them. The menu's panels go to the switcher's fields,
 * those of a word scene are reached through the display and the links. In both cases a popup queue
 * watches the panels. A shared helper builds the coins that fly to a gold counter.
 */
#include "scenes/panels/Panels.h"

#include "board/BoardLinks.h"
#include "board/BonusJar.h"
#include "board/UnclaimedGold.h"
#include "core/GameManager.h"
#include "ingame/UIGamePlayController.h"
#include "menus/DailyGiftController.h"
#include "menus/GoldController.h"
#include "menus/GoldFlyUIControl.h"
#include "menus/ListGroupController.h"
#include "menus/MainUIController.h"
#include "menus/PanelChange.h"
#include "menus/QuestController.h"
#include "menus/RankController.h"
#include "menus/SettingController.h"
#include "menus/SettingMain.h"
#include "menus/ShopInGamePlay.h"
#include "scenes/dictionary/DictionaryPanels.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/treegame/TreeTutorialLook.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {

// Connects a flight to a counter that exists already. The counter's parent is stored too, so the
// counter must be in its final place in the tree before this call.
GoldController& buildCoinFlight(Node& parent, Node& counter, Text& gold) {
    Node& root = widgets::layer(parent, "coinFlight").setActive(false);
    // The counter may be a button, and is lifted over a panel that should keep it covered.
    root.blocksPointer = false;
    auto& flight = root.add<GoldController>();
    flight.panelShop = counter.parent();
    flight.btnShopGO = counter;
    flight.GoldFly = widgets::flyingCoin();
    flight.txtTexxt = gold;
    return flight;
}

// Runs after the menu's other builders: the first step dereferences the quest controller, the gold
// counter and its text, which they set.
void addMenuPanels(const MenuParts& menu) {
    ControllerUI& switcher = menu.switcher;
    // Quest rewards fly to the main screen's counter, from the popups layer, so the coins are
    // drawn over the quest card.
    switcher.QuestController->goldcontroller = buildCoinFlight(menu.popups, *menu.shopButton, *menu.main.txtGold);

    switcher.SettingController = buildMenuSettings(menu.popups);
    switcher.SettingController->treeTutorialRequested.connect(buildTreeTutorialReplay(menu.popups),
                                                              &TutorialTreeSetting::Show);
    switcher.ShopController = buildShop(menu.popups);
    // The same shop is built for the word scenes, where this flag is left alone.
    switcher.ShopController->isMainmenu = true;
    switcher.GoldController = buildGiftBox(menu.popups);

    DailyGiftController& dailyCard = buildDailyCard(menu.popups);
    switcher.DailyGiftController = dailyCard;
    dailyCard.dicDaily = buildDailyDictionary(menu.popups);
    // The browser stays open under the card, so nothing else would bring its counter up to date.
    dailyCard.collected.connect(switcher, [&switcher](const DailyGiftOneDay&) {
        switcher.GroupController->TxtGold->text = std::to_string(GameManager::currentData.Gold);
    });

    switcher.RateController = buildRatePrompt(menu.popups);
    auto& popups = menu.popups.add<PopupQueue>();
    switcher.popups = popups;
    // The list is dereferenced at once, so the three controllers must have been assigned above.
    for (const Component* popup : std::initializer_list<const Component*>{
             switcher.DailyGiftController.get(), switcher.GoldController.get(), switcher.RateController.get()})
        popups.watch(popup->node());
    // What comes up by itself also waits for the panels that the player opens.
    for (const Component* panel :
         std::initializer_list<const Component*>{switcher.QuestController.get(), switcher.SettingController.get(),
                                                 switcher.ShopController.get(), dailyCard.dicDaily.get()})
        popups.watch(panel->node());
    // And for the screen under them to come back.
    popups.holdWhile([&main = menu.main] { return main.isOpening() || panelChange::isUnderWay(); });
}

// Adds its panels to the queue that the display already has, so display.popups must be set first.
// The panels are opened through signals and never stored here.
void addWordScenePanels(Node& popups, UIGamePlayController& display, BoardLinks& links, Color accent) {
    SettingMain& settings = buildWordSettings(popups, accent);
    display.settingsRequested.connect(settings, &SettingMain::Initialize);
    ShopInGamePlay& shop = buildShop(popups, accent);
    display.PanelShop.Open.connect(shop, &ShopInGamePlay::Open);
    RankController& ratePrompt = buildRatePrompt(popups, accent);
    display.PanelRate.Initialize.connect(ratePrompt, &RankController::Initialize);
    GoldFlyUIControl& giftBox = buildGiftBox(popups);
    for (const Component* panel : std::initializer_list<const Component*>{&settings, &shop, &ratePrompt, &giftBox})
        display.popups->watch(panel->node());
    // The box can show other kinds of gift, but in a word scene this link asks for gold, with the
    // amount that comes with the signal.
    links.PanelGoldGift.Show.connect(giftBox, [&giftBox](int gold) { giftBox.Show(TypeGift::Gold, gold); });
    // Marked when the player claims and not when the box is shown, so a box that was shown but not
    // claimed leaves the gold unmarked.
    giftBox.claimed.connect(links, [] { unclaimedGold::markClaimed(bonusJar::rewardGold); });
}

} // namespace spellbough
