/*
 * Runs the browser's visit from Open to Close and swaps the cards in between. Open resets the
 * panel at once and leaves the rest to opening, which labels the tabs, shows the current group's
 * card and then lets the tabs in. Tabs and swipes both end in SwapGroup, which refuses locked
 * groups, sends the old card away and sets up the new one. CurrentIndex and CurrentGOItem hold the
 * group and card on show. Leaving by a button posts the closing event first and the next screen's
 * event half a second later.
 */
#include "menus/ListGroupController.h"

#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "menus/ControllerUI.h"
#include "menus/GroupListMap.h"
#include "menus/MainUIController.h"
#include "menus/MenuRules.h"
#include "menus/PanelChange.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {

namespace {

constexpr float shortestSwipe = 100;
// A swipe can reach group 6, the seventh, and goes no further.
constexpr int lastSwipedGroup = 6;
enum TabPart { tabLock, tabMarker, tabLabel };

} // namespace

void ListGroupController::onCreate() {
    if (!instance) instance = this;
    dragEnded.connect(*this, &ListGroupController::OnEndDrag);
}

StatusLevel ListGroupController::CheckGroup(int IDGroupCheck) {
    return menuRules::groupStatus(GameManager::currentDataLevel, IDGroupCheck);
}

int ListGroupController::CheckIDPage(int IDGroupCheck) {
    return menuRules::frontierPage(GameManager::currentDataLevel, IDGroupCheck);
}

void ListGroupController::Open() {
    // A closing still under way has yet to hide the node, which would make the reopened browser
    // vanish.
    stopAll();
    node().setActive(true).blocksPointer = true;
    node().alpha = 1;
    // The fade of a closing would pull the alpha back down to 0.
    tween::cancel(node());
    goBtnBack->setActive(false);
    goBtnShop->setActive(false);
    for (const Handle<Node>& tab : ListScroll) tab->setActive(false);
    start(opening());
    ParenGroup->destroyChildren();
    ControllerUI::instance->resetCamera();
}

Sequence ListGroupController::opening() {
    // With no group on show, SwapGroup can't mistake the current group for one already open and
    // skip its card.
    CurrentIndex = -1;
    // Open clears the old cards after starting this sequence. The wait keeps the new card from
    // being made before that and swept away with them.
    co_await nextFrame();

    MainUIController::instance->hideTree();
    TxtGold->text = std::to_string(GameManager::currentData.Gold);
    const std::vector<GroupData>& groups = GameManager::currentDataLevel.ListGroup;
    int reached = 0;
    for (int i = 0; i < std::ssize(ListScroll); ++i) {
        ListScroll[i]->child(tabLabel).get<Text>()->text = menuRules::tabLabel(groups.at(i).GroupName);
        // The last group under way wins, and group 0 stands if there is none.
        if (CheckGroup(i) == StatusLevel::During) reached = i;
    }
    // SwapGroup marks its own tab. This marker remains only if the current group is locked and
    // SwapGroup turns it down.
    showTabs(reached);
    SwapGroup(GameManager::currentIDGroup);

    goBtnBack->setActive(true).get<Animator>()->play("Show");
    growIn(*goBtnShop, 0.3f, 1.5f);
    co_await realSeconds(0.1f);

    for (std::size_t i = 0; i < ListScroll.size(); ++i) {
        Node& tab = ListScroll[i]->setActive(true).setScale(1.1f);
        tab.alpha = 0;
        // The delay adds to the wait in the loop, so tab 5 starts to grow at least 0.15 seconds
        // after tab 0, though it begins to fade in sooner.
        tween::scale(tab, 1, 0.3f).ease(Ease::OutBack).delay(0.02f * static_cast<float>(i));
        tween::fade(tab, 1, 0.3f);
        co_await realSeconds(0.01f);
    }
    // After an unlock, the check waits for the lock to open.
    if (!GameManager::instance->isUnlockListGroup) MainUIController::instance->RunSHOWDAILY();
}

void ListGroupController::showTabs(int selected) {
    for (int i = 0; i < std::ssize(ListScroll); ++i) {
        const bool locked = CheckGroup(i) == StatusLevel::Lock;
        ListScroll[i]->child(tabLock).setActive(locked);
        ListScroll[i]->child(tabLabel).setActive(!locked);
        Node& marker = ListScroll[i]->child(tabMarker).setActive(!locked && i == selected).setScale(1);
        // Ends the pulse from an earlier selection, so that a marker never carries two at once.
        tween::cancel(marker);
        if (marker.active()) tween::scale(marker, 1.1f, 1).ease(Ease::Linear).loop(Tween::Loop::PingPong);
    }
}

void ListGroupController::SwapGroup(int idGroup) {
    if (CheckGroup(idGroup) == StatusLevel::Lock || idGroup == CurrentIndex) return;
    // The old card plays its own way out and destroys itself, so both cards exist for a while.
    closeCard();
    CurrentIndex = idGroup;
    CurrentGOItem = instantiate(ListGO.at(idGroup), *ParenGroup);
    CurrentGOItem->setSiblingIndex(0);

    GroupListMap& card = *CurrentGOItem->get<GroupListMap>();
    // The card reads these as soon as it is shown, so they all come before Show.
    card.IDGroup = idGroup;
    card.parentListGO = ParentGOBgListGroup;
    card.bgGO = ListBgListGroup.at(idGroup);
    card.currentStatus = CheckGroup(idGroup);
    card.IDPageDuring = CheckIDPage(idGroup);
    card.Show();
    showTabs(idGroup);
}

void ListGroupController::closeCard() {
    if (CurrentGOItem) CurrentGOItem->get<GroupListMap>()->Close();
}

void ListGroupController::OnEndDrag(const PointerEvent& drag) {
    if (!isOpen()) return;
    // A press at x 500 released at 380 gives 120 and moves to the next group; released at 600 it
    // gives -100, which is not yet enough to go back. A locked neighbour is not skipped, as
    // SwapGroup just returns.
    const float leftward = drag.pressPosition.x - drag.position.x;
    if (leftward > shortestSwipe && CurrentIndex < lastSwipedGroup)
        SwapGroup(CurrentIndex + 1);
    else if (leftward < -shortestSwipe && CurrentIndex > 0)
        SwapGroup(CurrentIndex - 1);
}

void ListGroupController::_btnSwapGroup(int idGroup) {
    SoundController::play(&SoundClips::ButtonIn);
    SwapGroup(idGroup);
}

void ListGroupController::_btnBack() {
    if (panelChange::isUnderWay()) return;
    SoundController::playOnce(&SoundClips::ButtonBack);
    EventDispatcherExtension::PostEvent(*this, EventID::ClosePanelListGroup);
    ControllerUI::instance->resetCamera();
    panelChange::postAfter(0.5f, EventID::MainMenu);
}

void ListGroupController::_btnShop() {
    if (panelChange::isUnderWay()) return;
    SoundController::playOnce(&SoundClips::ButtonIn);
    EventDispatcherExtension::PostEvent(*this, EventID::ClosePanelListGroup);
    panelChange::postAfter(0.5f, EventID::PanelShop);
}

void ListGroupController::Close() {
    constexpr float closeSeconds = 0.55f;
    // The unlock ends with the browser, even before its lock has opened. Held over, it would make the tree lead to the
    // menu, and a page already in play would come up shut on the next visit.
    GameManager::instance->isUnlockListGroup = false;
    // Cuts off an opening still in progress, which would go on bringing in tabs.
    stopAll();
    // From here isOpen is false and swipes are ignored, although the node stays active for the
    // 0.55 seconds of the fade.
    node().blocksPointer = false;
    goBtnBack->get<Animator>()->play("Hide");
    closeCard();
    tween::fade(node(), 0, closeSeconds).ease(Ease::InQuad);
    after(closeSeconds, [this] { node().setActive(false); });
}

} // namespace spellbough
