#pragma once

#include "core/Enums.h"
#include "engine/render/Camera.h"
#include "toolkit/PopupQueue.h"

namespace spellbough {

class DailyGiftController;
class GoldFlyUIControl;
class ListGroupController;
class ListPageController;
class MainUIController;
class QuestController;
class RankController;
class SettingController;
class ShopInGamePlay;

/// The menu's panel switcher. Panels never open each other: they post events on the bus, and this opens and closes
/// them and keeps `CurrentPanel` and `LastPanel` in the state manager, from which it picks the first panel of a visit.
class ControllerUI : public Component {
public:
    static inline Handle<ControllerUI> instance;

    /// Puts the camera at the standard menu view.
    void resetCamera() const;
    void openRatePrompt() const;

    Handle<Camera> cameraMain;
    Handle<MainUIController> MainController;
    Handle<ListGroupController> GroupController;
    Handle<ListPageController> PageController;
    Handle<ShopInGamePlay> ShopController;
    Handle<spellbough::SettingController> SettingController;
    Handle<spellbough::QuestController> QuestController;
    Handle<spellbough::DailyGiftController> DailyGiftController;
    Handle<GoldFlyUIControl> GoldController; ///< The gift box.
    Handle<RankController> RateController;
    /// Where the daily card, the gift box and the rate prompt take their turns when they come up by themselves.
    Handle<PopupQueue> popups;

private:
    void onCreate() override;
    void onStart() override;
    void registerHandlers();
    void openFirstPanel();
    void post(EventID event);

    void OnMain();
    void OnCloseMain();
    void OnInGame();
    Sequence delayLoadIngame();
    void OnCloseIngame();
    void OnTreee();
    void OnCloseTreee();
    void OnPanelComplete();
    void OnClosePanelComplete();
    void OnClosePanelBonusWord();
    void OnPanelDaily();
    void OnClosePanelDaily();
    void OnPanelListGroup();
    void OnClosePanelListGroup();
    void OnPanelListPage();
    void OnClosePanelListPage();
    void OnPanelQuest();
    void OnClosePanelQuest();
    void OnPopupReward();
    void OnClosePopupReward();
    void OnPanelSetting();
    void OnClosePanelSetting();
    void OnPanelShop();
    void OnClosePanelShop();
};

} // namespace spellbough
