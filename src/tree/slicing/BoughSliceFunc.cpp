/*
 * Cuts a bough in two and gathers what is above the line into a piece with a node of its own.
 * SliceBough first lists the tiles above the cut; the split functions then empty those tiles, and
 * the upper part of the cut tile, into lists for the piece. The band of the cut bough is outlined
 * before the bough is shortened, and the piece's mass is the difference between weighing before
 * and after. Child boughs above the cut die when SliceBough returns.
 */
#include "tree/slicing/BoughSliceFunc.h"

#include "tree/Tree.h"
#include "tree/foliage/LightAbsorber.h"
#include "tree/foliage/TreeLeaf.h"

namespace spellbough {

namespace {

using Tiles = std::vector<BoughTile*>;
using Scions = std::vector<std::unique_ptr<Scion>>;

/// Appends the bough's tiles after `index`.
void getBoughTiles(Bough& bough, int index, Tiles& tiles) {
    for (int k = index + 1; k < bough.tileCount(); ++k) tiles.push_back(&bough.tiles[k]);
}

void getScionsBoughTiles(const BoughTile& tile, float yv, Tiles& tiles) {
    for (const auto& scion : tile.scions) {
        if (scion->yv >= yv) getBoughTiles(*scion->bough, -1, tiles);
    }
}

template <class Order>
void dropOrders(std::vector<Order>& orders, float yv) {
    std::erase_if(orders, [yv](const Order& order) { return order.yv >= yv; });
}

// Each of these three takes from one tile whatever sits at `yv` or above.

void splitLeafs(BoughTile& tile, float yv, std::vector<Handle<TreeLeaf>>& leafs) {
    // A handle whose leaf is gone does not qualify, so it stays in the tile. Copying comes first
    // and uses the same test as erasing, so no leaf is lost between the lists.
    const auto goes = [yv](const Handle<TreeLeaf>& leaf) { return leaf && leaf->yv >= yv; };
    std::ranges::copy_if(tile.leafs, std::back_inserter(leafs), goes);
    std::erase_if(tile.leafs, goes);
    dropOrders(tile.leafOrders, yv);
}

void splitLightAbstrobers(BoughTile& tile, float yv, std::vector<Handle<LightAbsorber>>& absorbers) {
    for (const GenerateLightAbsorbOrder& order : tile.lightAbsorbOrders) {
        if (order.yv >= yv && order.lightAbsorb) absorbers.push_back(order.lightAbsorb);
    }
    dropOrders(tile.lightAbsorbOrders, yv);
    if (tile.lightAbsorbOrders.empty()) tile.lightAbsorbOrdering = false;
}

void splitScionsRenderer(BoughTile& tile, float yv, Scions& severed) {
    for (auto& scion : tile.scions) {
        if (scion->yv < yv) continue;
        scion->bough->removeMiniScion();
        // The renderer knows the outline by its address, so it has to let go before SliceBough
        // moves the outline into the piece.
        scion->bough->tree.renderer.removeBough(scion->bough->meshVertex);
        severed.push_back(std::move(scion));
    }
    std::erase(tile.scions, nullptr);
    dropOrders(tile.scionOrders, yv);
}

/// Takes from the root tile what lies above the cut, and everything from the tiles above it.
template <class List>
List splitAll(void (*split)(BoughTile&, float, List&), BoughTile& rootTile, float rootYV, const Tiles& tiles) {
    List taken;
    split(rootTile, rootYV, taken);
    for (BoughTile* tile : tiles) split(*tile, 0, taken);
    return taken;
}

/// Unhooks the boughs above the cut, which live on only as long as the result.
Scions splitRenderers(BoughTile& rootTile, float rootYV, const Tiles& tiles) {
    // SliceController passes over such tiles. Those of the cut bough itself stay in its list,
    // where a later candidate of the same swipe could otherwise be cut again.
    for (BoughTile* tile : tiles) tile->tileAlive = false;
    return splitAll(splitScionsRenderer, rootTile, rootYV, tiles);
}

float weigh(Bough& bough) {
    bough.calculateMassAll();
    return bough.getMassAll();
}

void assemblePiece(SlicedBough& piece, Node& parent) {
    Node& root = parent.addChild("Piece");
    // The root is placed before the meshes are added, because their nodes are lined up with the
    // world and keep that place relative to the piece as it moves.
    root.setWorldPosition(piece.localOriginPosition);
    root.setWorldRotation(glm::degrees(std::atan2(piece.localEndBoughVector.y, piece.localEndBoughVector.x)));
    piece.transform = root;

    // The wood comes first, so that it is drawn behind its leaves and flowers.
    Node& wood = root.addChild("Renderer");
    for (const BoughMeshVertex& outline : piece.renderers) {
        Mesh& mesh = outline.generateMesh(wood);
        outline.UpdateMesh(&mesh);
        piece.meshes.emplace_back(mesh);
    }
    Node& leaves = root.addChild("Leafs");
    for (const auto& leaf : piece.leafs) {
        leaf->boughTile = nullptr;
        leaf->node().setParent(&leaves);
    }
    Node& flowers = root.addChild("LightAbstrobes");
    for (const auto& absorber : piece.abstrobers) absorber->node().setParent(&flowers);
}

} // namespace

Tiles BoughSliceFunc::getBoughTileAll(Bough& bough, int index, float yv) {
    Tiles tiles;
    getBoughTiles(bough, index, tiles);
    getScionsBoughTiles(bough.tiles[index], yv, tiles);
    // Indexed, because the list grows while it is walked and a new allocation would invalidate
    // iterators.
    for (std::size_t next = 0; next < tiles.size(); ++next) getScionsBoughTiles(*tiles[next], 0, tiles);
    return tiles;
}

SlicedBough BoughSliceFunc::SliceBough(Bough& bough, float _leftYV, float _rightYV) {
    const float massBefore = weigh(bough);
    // A cut never raises an edge.
    const float leftYV = std::min(_leftYV, bough.renderLeft());
    const float rightYV = std::min(_rightYV, bough.renderRight());
    // For all that grows on the bough, a slanted cut counts as its middle: edges at 0.4 and 0.6
    // split it at 0.5.
    const auto [index, rootYV] = bough.placeOf((leftYV + rightYV) / 2);
    BoughTile& rootTile = bough.tiles[index];

    SlicedBough piece{.localOriginPosition = rootTile.pointAt(rootYV),
                      .localRootVector = rootTile.lossyEndPosition() - rootTile.lossyPosition(),
                      .localEndBoughVector = bough.tiles.back().lossyEndPosition() - rootTile.lossyPosition()};
    const Tiles above = getBoughTileAll(bough, index, rootYV);
    piece.leafs = splitAll(splitLeafs, rootTile, rootYV, above);
    piece.abstrobers = splitAll(splitLightAbstrobers, rootTile, rootYV, above);
    const Scions severed = splitRenderers(rootTile, rootYV, above);

    // The band reaches from the new cut up to the old one, so it has to be worked out before
    // setRender overwrites the old heights.
    piece.renderers.emplace_back(bough).calculateVertex(leftYV, rightYV, bough.renderLeft(), bough.renderRight());
    for (const auto& scion : severed) piece.renderers.push_back(std::move(scion->bough->meshVertex));
    bough.setRender(leftYV, rightYV);
    piece.mass = massBefore - weigh(bough);
    // Naming the meshes reads each outline's bough, so this has to run while the severed list
    // still keeps those boughs alive.
    assemblePiece(piece, *bough.tree.slicedParent);
    return piece;
}

} // namespace spellbough
