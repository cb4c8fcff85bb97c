/*
 * Brings a group's card in and takes it out again. Show starts opening, which makes the
 * background, fills the header and prepares the tiles hidden, then pops them up one by one and
 * lets a new lock spring. Close stops whatever is running and plays the reverse, ending with the
 * destruction of the card. The caller sets the group, its status, the page reached and the
 * background before Show, as the opening reads them.
 */
#include "menus/GroupListMap.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Text.h"
#include "menus/ItemGroup.h"
#include "menus/MenuRules.h"
#include "toolkit/FuncStr.h"

namespace spellbough {

namespace {

/// In front of the main screen's scenery.
constexpr int backgroundOrder = -9;

} // namespace

void GroupListMap::Show() {
    // Taken from the first tile before the opening shrinks the tiles to 0, so the card needs at
    // least one tile.
    vectortg = node().child(1).scale();
    start(opening());
}

Sequence GroupListMap::opening() {
    node().alpha = 0.5f;
    tween::fade(node(), 1, 0.5f);
    tggo = instantiate(bgGO, *parentListGO);
    tggo->sortingOrder = backgroundOrder;
    tggo->alpha = 0.5f;
    tween::fade(*tggo, 1, 0.5f);
    showHeader();
    setUpTiles();
    co_await seconds(0.6f);

    for (const Handle<Node>& tile : ListGOitem) {
        tile->setActive(true).setScale(0).alpha = 0;
        tween::scale(*tile, vectortg, 0.5f);
        tween::fade(*tile, 1, 1);
        SoundController::play(&SoundClips::UIPopup);
        co_await seconds(0.1f);
    }
    // Waits until the last tile has started to appear: with six tiles, about 1.2 seconds after
    // Show.
    for (const Handle<Node>& tile : ListGOitem) tile->get<ItemGroup>()->AminShowLokKEy();
}

void GroupListMap::showHeader() {
    Node& header = node().child(0).setScale(1.2f);
    tween::scale(header, 1, 0.5f);
    const std::string& name = GameManager::currentDataLevel.ListGroup.at(IDGroup).GroupName;
    header.child(0).child(0).get<Text>()->text = "ROOM " + std::to_string(IDGroup + 1);
    header.child(0).child(1).get<Text>()->text = FuncStr::trimmed(FuncStr::upperCase(name));
}

void GroupListMap::setUpTiles() {
    // Child 0 is the header, so page 0 is child 1, and a node with seven children has pages 0 to
    // 5.
    for (int page = 0; page + 1 < node().childCount(); ++page) {
        Node& tile = node().child(page + 1).setActive(false);
        ListGOitem.emplace_back(tile);
        auto& item = tile.ensure<ItemGroup>();
        // ItemGroup::Show picks the tile's look from its status, so these come before it.
        item.IDGroup = IDGroup;
        item.IDPage = page;
        item.statusItemGroup = menuRules::pageStatus(currentStatus, page, IDPageDuring);
        item.Show();
    }
}

void GroupListMap::Close() {
    // blocksPointer doubles as the sign that closing has begun: a second call finds it false and
    // returns.
    if (!std::exchange(node().blocksPointer, false)) return;
    // Otherwise an opening still under way would go on popping up tiles while they leave.
    stopAll();
    start(closing());
}

Sequence GroupListMap::closing() {
    // The background waits for the last tile, by when the next screen's scenery is behind it.
    tween::fade(*tggo, 0, 0.5f).delay(0.1f * static_cast<float>(ListGOitem.size()));
    // The words go first, or they would lie across those of the card that follows.
    tween::fade(node().child(0).child(0), 0, 0.35f);
    for (const Handle<Node>& tile : ListGOitem) {
        tween::scale(*tile, 0, 0.5f);
        tween::fade(*tile, 0, 0.5f);
        co_await seconds(0.1f);
    }
    tween::scale(node().child(0), 1.2f, 0.5f);
    tween::fade(node(), 0, 0.5f);
    // Just longer than the 0.5 second fade, so the card is gone from sight before it is destroyed.
    co_await seconds(0.51f);
    node().destroy();
}

void GroupListMap::onDestroy() {
    // The background hangs under parentListGO, not under the card, so it has to be destroyed
    // separately. It is null if the card was never shown.
    if (tggo) tggo->destroy();
}

} // namespace spellbough
