#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Button.h"

#include <optional>

namespace spellbough {

class GoldController;
class Tween;
struct ItemQuest;

/// The quest panel, with a tab of daily quests and one of main quests. It rebuilds itself from the records at each
/// activation, draws new daily quests on a new day, and pays a bonus when all of those are collected.
class QuestController : public Component {
public:
    static inline Handle<QuestController> instance;
    static constexpr int bonusGold = 15;

    void Initialize();
    /// The panel opens by activation, so the switcher's event has nothing to do.
    void Open() {}
    /// Activates the panel in the next frame, whatever the delay.
    void Open(float delay);
    void Close();
    void CreateItemQuest();
    /// Fills the bonus bar from empty.
    void CheckBonusGiftDaily();
    /// Moves the bonus bar on after a daily claim.
    void checkvalueClaimGift();
    /// Sends coins to the counter for gold that has already been paid.
    void ShowAnimGold(int value);
    /// The place in the main list of the quest that follows a claimed one.
    static std::optional<std::size_t> UpdateNEwQuest(const spellbough::ItemQuest& item);

    void _btnBack();
    void _btnDailyQuest();
    void _btnMainQuest();
    void _btnRewwardBonus();

    /// Each tab button in its selected and its unselected look.
    Handle<Node> btnQuestDailyOn;
    Handle<Node> btnQuestDailyOff;
    Handle<Node> btnQuestMainOn;
    Handle<Node> btnQuestMainOff;
    Handle<Node> PanelDaiLyQuest;
    Handle<Node> PanelMainQuest;
    Handle<Node> ParentDaily;
    Handle<Node> ParentMain;
    /// A row, with an ItemQuestControl.
    Template ItemQuest;
    Handle<Image> SlideBonus;
    /// Marks on the bonus bar, lit at one collected quest and at two.
    std::vector<Handle<Node>> ListGOBonus;
    Handle<Button> btnRewwardBonus;
    /// Shown once today's bonus is paid.
    Handle<Node> bonusPaidMark;
    Handle<GoldController> goldcontroller;
    /// Back was pressed, and the panel is about to go.
    Signal<> leaving;

private:
    void onCreate() override;
    void onEnable() override;
    void addRow(Node& parent, bool isDaily, std::size_t place);
    void selectTab(bool daily);
    Tween& moveBonusBar(int from, float seconds);
    /// The bar has come to rest.
    void end();
    void changevalueSlide(float a);
    void payBonus();

    std::vector<std::size_t> currentInit; ///< The main tab's quests, by their place in the main list.
    int currentValue = 0;                 ///< The collected count that the bar shows.
};

} // namespace spellbough
