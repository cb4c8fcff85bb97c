/*
 * Searches the trees at intervals for tiles inside the collider and sends out elites from those
 * not seen before. Each elite is told its tile and this collector as its goal, and reports back
 * through onReachedTree. The first report opens the parent spot, and renew prepares for another
 * round.
 */
#include "treegame/planting/TreeSpawnEliteCollector.h"

#include "tree/effects/TilesInArea.h"
#include "tree/genome/Draw.h"
#include "treegame/planting/TreeContainerController.h"

namespace spellbough {

// The search ends whenever the spot opens and hides this node, so it begins at each activation, not only the first.
void TreeSpawnEliteCollector::onEnable() {
    collider = node().get<Collider>();
    parent = node().getInParents<TreeContainerController>();
    stop("search");
    repeat("search", updatePeriod, updatePeriod, [this] { search(); });
}

void TreeSpawnEliteCollector::search() {
    // Drops the handles of tiles that no longer exist, so the list does not keep growing.
    std::erase(affectedTiles, nullptr);
    for (const Tree* tree : engine().findAll<Tree>()) {
        for (BoughTile* tile : tilesInArea(*tree, collider.get())) {
            if (std::ranges::count(affectedTiles, Handle<BoughTile>(tile)) != 0) continue;
            affectedTiles.emplace_back(tile);
            // A draw of 2.7 releases two elites. A draw below 1 releases none, yet the tile still
            // counts as used.
            for (auto left = static_cast<int>(draw(elitePerTile)); left > 0; --left) release(*tile);
        }
    }
}

void TreeSpawnEliteCollector::release(BoughTile& tile) {
    const Handle<TreeSpawnEliteController> elite =
        instantiate(elitePrefab, parent->node()).get<TreeSpawnEliteController>();
    elite->tile = tile;
    elite->tileYV = draw({0, 1});
    elite->destination = this;
    elite->onReachedTree.connect(*this, &TreeSpawnEliteCollector::onEliteReached);
    elite->node().setWorldPosition(tile.pointAt(elite->tileYV));
    eliteList.push_back(elite);
}

void TreeSpawnEliteCollector::renew() {
    for (const auto& elite : std::exchange(eliteList, {})) {
        if (elite) elite->destroy();
    }
    // The list of affected tiles is kept, so a tile that already gave off elites gives none in the
    // next round.
    reached = false;
}

void TreeSpawnEliteCollector::onEliteReached() {
    // Several elites may arrive in one round; the flag lets just the first one open the spot.
    if (!std::exchange(reached, true)) parent->active();
}

} // namespace spellbough
