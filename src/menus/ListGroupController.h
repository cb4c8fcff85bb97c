#pragma once

#include "core/Enums.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// The group browser: a tab for each group of levels, and the card of one group at a time. A tab or a swipe across its
/// own rectangle changes the group. Groups count from 0.
class ListGroupController : public PointerTarget {
public:
    static inline Handle<ListGroupController> instance;

    void Open();
    void Close();
    /// Shown, and not on its way out.
    bool isOpen() const { return node().active() && node().blocksPointer; }
    /// Does nothing for a locked group or the one on show.
    void SwapGroup(int idGroup);
    static StatusLevel CheckGroup(int IDGroupCheck);
    static int CheckIDPage(int IDGroupCheck);
    void OnEndDrag(const PointerEvent& drag);

    void _btnBack();
    void _btnShop();
    void _btnSwapGroup(int idGroup);

    /// Has an Animator with "Show" and "Hide".
    Handle<Node> goBtnBack;
    Handle<Node> goBtnShop;
    Handle<Text> TxtGold;
    /// Holds the cards, newest first.
    Handle<Node> ParenGroup;
    /// A card for each group, with a GroupListMap.
    std::vector<Template> ListGO;
    /// The tabs. Child 0 of each is its lock, child 1 its selection marker and child 2 its label.
    std::vector<Handle<Node>> ListScroll;
    int CurrentIndex = -1;
    Handle<Node> CurrentGOItem;
    Handle<Node> ParentGOBgListGroup;
    /// A background for each group.
    std::vector<Template> ListBgListGroup;

private:
    void onCreate() override;
    Sequence opening();
    void showTabs(int selected);
    void closeCard();
};

} // namespace spellbough
