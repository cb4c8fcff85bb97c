/*
 * Covers the two kinds of level tile. ItemPage shows one of three faces by status, with the
 * finished word or a ring of shuffled letters, and MapController starts its level when pressed.
 * The tiles are put together by hand from bare nodes, and a step then lets them set themselves up.
 */
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "menus/ItemPage.h"
#include "menus/MapController.h"
#include "support/CoreTest.h"

namespace spellbough {
namespace {

class LevelTile : public CoreTest {
protected:
    Node& face() { return canvas.addChild("face").add<Image>().node(); }
    Text& text() { return canvas.addChild("text").add<Text>(); }

    ItemPage& tile(StatusLevel status, std::string wheel) {
        auto& item = canvas.addChild("tile").add<Button>().node().add<ItemPage>();
        item.statusLock = status;
        item.stringWord = std::move(wheel);
        // The status, the wheel and these handles are in place before step(), so the tile finds
        // them on its first frame.
        for (Handle<Node>* part : {&item.Lock, &item.During, &item.Unlock, &item.ParentListKey}) *part = face();
        for (Handle<Text>* part : {&item.txtLevelLock, &item.txtDuring, &item.txtLevelUnLock, &item.txtWordUnlock})
            *part = text();
        // Each letter of the ring is made by this function, and the ring test reads the Text it
        // adds.
        item.preFabKey = {"letter", [](Node& letter) { letter.add<Text>(); }};
        step();
        return item;
    }
};

TEST_F(LevelTile, OnlyAFinishedLevelGivesItsWordAway) {
    // Hyphens between single letters drop out, small letters become capitals, and of two words the
    // first is shown.
    for (const char* wheel : {"T-R-E-E", "tree", "TREE-OAK"})
        EXPECT_EQ(tile(StatusLevel::Complete, wheel).txtWordUnlock->text, "TREE");
    const ItemPage& locked = tile(StatusLevel::Lock, "TREE");
    EXPECT_TRUE(locked.Lock->active());
    EXPECT_FALSE(locked.Unlock->active() || locked.During->active());
}

TEST_F(LevelTile, TheLevelReachedShowsItsLettersShuffledRoundARing) {
    const Node& ring = *tile(StatusLevel::During, "P-I-T-C-H-E-R").ParentListKey;
    std::string letters;
    for (const Node* letter : ring.children()) letters += letter->get<Text>()->text;
    EXPECT_NE(letters, "PITCHER");
    EXPECT_TRUE(std::ranges::is_permutation(letters, std::string("PITCHER")));
    // Whole degrees, clockwise from the top: six steps of 51.
    EXPECT_LT(glm::distance(ring.child(6).position(), rotated({0, 70}, 54)), 0.01f);
}

TEST_F(LevelTile, AFreeStandingTileStartsItsLevelUnlessLocked) {
    // An empty scene under this name gives the tile something to load.
    world.scenes.add(ObjectTag::SceneGamePlay, {[](Node&) {}, {}});
    auto& map = canvas.addChild("map").add<MapController>();
    map.IDMap = 60;
    map.IDGroup = 1;
    map.txID = text();
    for (Handle<Node>* part : {&map.Lock, &map.During, &map.Normal}) *part = face();
    step();
    EXPECT_FALSE(map.txID->node().active());
    // currentStatus has not been set yet, and its default counts as locked.
    map._btnMapSelect();
    EXPECT_FALSE(world.scenes.isLoading());

    map.currentStatus = StatusLevel::Complete;
    map._btnMapSelect();
    step();
    EXPECT_EQ(world.scenes.current(), ObjectTag::SceneGamePlay);
    // The level scene learns what to play from these two, so the tile must set them.
    EXPECT_EQ(std::pair(GameManager::currentIDMap, GameManager::currentIDGroup), std::pair(60, 1));
}

} // namespace
} // namespace spellbough
