/*
 * Opens a page by replacing the scenery, reading the group and page cursors from GameManager and
 * letting a sequence bring in one tile per level; closing shrinks the same tiles in reverse and
 * then deactivates the node. Both directions begin with stopAll, so whichever is asked for last
 * wins. The tiles in lisgo and the counter in index carry over between the steps, and buildList
 * and Open start them afresh.
 */
#include "menus/ListPageController.h"

#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "ingame/BackGroundController.h"
#include "menus/ItemPage.h"
#include "menus/MainUIController.h"
#include "menus/MenuRules.h"
#include "menus/PanelChange.h"

namespace spellbough {

namespace {

constexpr float tileStagger = 0.1f;
constexpr float closeSeconds = 0.4f;

} // namespace

// Only the exact counts 4, 8 and 12 have a layout of their own. Any other count, such as 5 or 16,
// gets the largest one, with the title at 640 and an area of 947 by 1092.
ListPageController::Layout ListPageController::layoutFor(std::size_t levelCount) {
    constexpr float width = 947;
    switch (levelCount) {
    case 4: return {300, {width, 320}};
    case 8: return {400, {width, 540}};
    case 12: return {540, {width, 810}};
    default: return {640, {width, 1092}};
    }
}

void ListPageController::Open() {
    Node& scenery = *MainUIController::instance->TreeGO;
    scenery.destroyChildren();
    scenery.get<BackGroundController>()->OpenBG();

    // Ends a closing that is still running, since its last step would deactivate the page just
    // opened.
    stopAll();
    node().setActive(true).blocksPointer = true;
    buildList();

    btnBack->setActive(false);
    for (const Handle<Node>& part : {Title, bg, Content}) tween::cancel(*part);
    tween::scale(Title->setScale(0), 1, 0.3f).ease(Ease::OutBack).delay(0.5f);
    bg->alpha = 0.5f;
    tween::fade(*bg, 1, 0.5f);
    Content->alpha = 0;
    tween::fade(*Content, 1, 0.5f).delay(0.5f);
    // Resetting after buildList is still in time, because showTiles waits half a second before it
    // makes the first tile.
    index = 0;
    txtShop->text = std::to_string(GameManager::currentData.Gold);
}

void ListPageController::buildList() {
    ParentItem->destroyChildren();
    lisgo.clear();
    const std::vector<GroupData>& groups = GameManager::currentDataLevel.ListGroup;
    // IDGroup counts from 1 and the cursor from 0, so cursor 2 looks for IDGroup 3. If there is no
    // such group, the page stays without tiles and the title text is left alone.
    const auto group = std::ranges::find(groups, GameManager::currentIDGroup + 1, &GroupData::IDGroup);
    if (group == groups.end()) return;
    txtTitle->text = group->GroupName;
    start(showTiles(menuRules::levelsOnPage(*group, GameManager::currentIDPage)));
}

// Takes the levels by value because the sequence goes on after buildList has returned.
Sequence ListPageController::showTiles(std::vector<LevelDataWord> levels) {
    const Layout layout = layoutFor(levels.size());
    Title->setPosition({0, layout.titleY});
    ParentItem->setSize(layout.area);
    co_await seconds(0.5f);

    for (const LevelDataWord& level : levels) addTile(level);
    // The tiles already exist and wait on their own delays; this loop keeps pace with them, one
    // sound per tile. With 12 tiles the back button appears about 0.5 + 12 × 0.1 = 1.7 seconds
    // after opening.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SoundController::play(&SoundClips::UIPopup);
        co_await seconds(tileStagger);
    }
    btnBack->setActive(true).get<Animator>()->play("Show");
}

void ListPageController::addTile(const LevelDataWord& level) {
    Node& tile = instantiate(PrefabItemPage, *ParentItem).setScale(0);
    ItemPage& item = *tile.get<ItemPage>();
    item.stringWord = level.Word;
    item.LevelItem = level.IDLevel;
    item.statusLock = level.StatusLevel;
    item.currentListPage = this;
    // Throws if ListColor has no entry for the group.
    item.colorCurrentItem = ListColor.at(GameManager::currentIDGroup);
    lisgo.emplace_back(tile);
    // The counter goes up before use, so the first tile waits 0.1 seconds and the twelfth 1.2.
    tween::scale(tile, 1, 0.3f).ease(Ease::OutBack).delay(tileStagger * static_cast<float>(++index));
}

void ListPageController::Close() {
    stopAll();
    node().blocksPointer = false;
    start(closing());
}

Sequence ListPageController::closing() {
    btnBack->get<Animator>()->play("Hide");
    tween::scale(*Title, 0, 0.2f).ease(Ease::Linear);
    tween::fade(*bg, 0.5f, 0.3f);
    tween::fade(*Content, 0, closeSeconds).ease(Ease::InQuad);
    // Tiles that have yet to appear stay away.
    for (const Handle<Node>& tile : lisgo) tween::cancel(*tile);
    // Counts down to 0 from the last tile. The total time is fixed, so 8 tiles leave 0.05 seconds
    // apart and 4 leave 0.1 apart. An empty list skips the loop, and the division with it.
    for (std::size_t i = lisgo.size(); i-- > 0;) {
        tween::scale(*lisgo[i], 0, 0.2f).ease(Ease::Linear);
        co_await seconds(closeSeconds / static_cast<float>(lisgo.size()));
    }
    node().setActive(false);
}

void ListPageController::_btnBack() {
    if (panelChange::isUnderWay()) return;
    SoundController::play(&SoundClips::ButtonBack);
    EventDispatcherExtension::PostEvent(*this, EventID::ClosePanelListPage);
    panelChange::postAfter(closeSeconds, EventID::PanelListGroup);
}

void ListPageController::_btnShop() {
    if (panelChange::isUnderWay()) return;
    node().setActive(false);
    panelChange::postAfter(0.5f, EventID::PanelShop);
}

} // namespace spellbough
