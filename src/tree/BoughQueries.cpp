/*
 * Maps normalised heights to tiles and answers queries by walking the tiles and, through them, the
 * child boughs. setRender turns the two edges of a cut into renderTile and renderTileYV, where the
 * mass and crossing queries stop. Masses are stored on the tiles, so a calculate call has to come
 * before the matching get.
 */
#include "tree/Bough.h"

namespace spellbough {

void Bough::setRender(float left, float right) {
    if (left != renderLeft_ || right != renderRight_) tileHasChanged = true;
    renderLeft_ = left;
    renderRight_ = right;
    // The cut counts as level at the mean of its edges: with 4 tiles, edges at 0.5 and 0.75 give
    // 0.625, which is tile 2 at yv 0.5.
    const Place top = placeOf((left + right) / 2);
    renderTile = top.tile;
    renderTileYV = top.yv;
}

int Bough::getTileIndex(float normalizedHeight) const {
    return std::clamp(static_cast<int>(normalizedHeight * static_cast<float>(tileCount())), 0, tileCount() - 1);
}

Bough::Place Bough::placeOf(float normalizedHeight) const {
    const int tile = getTileIndex(normalizedHeight);
    // With 4 tiles, height 1 is clamped to tile 3, and 4 - 3 gives yv 1, its end.
    return {tile, std::clamp(normalizedHeight * static_cast<float>(tileCount()) - static_cast<float>(tile), 0.f, 1.f)};
}

void Bough::calculateMass() {
    for (int k = 0; k <= renderTile; ++k) tiles[k].calculateMass(0, k == renderTile ? renderTileYV : 1);
}

float Bough::getMass() const {
    float total = 0;
    for (int k = 0; k <= renderTile; ++k) total += tiles[k].mass;
    return total;
}

void Bough::calculateMassAll() {
    for (int k = 0; k <= renderTile; ++k) tiles[k].calculateMassAll(0, k == renderTile ? renderTileYV : 1);
}

float Bough::getMassAll() const {
    float total = 0;
    for (int k = 0; k <= renderTile; ++k) total += tiles[k].getMassAll();
    return total;
}

void Bough::intersecTile(Vec2 p1, Vec2 p2, std::vector<BoughTile*>& slicables) {
    if (isCut()) tiles[renderTile].intersecTile(p1, p2, renderTileYV, slicables);
    const int wholeTiles = isCut() ? renderTile : tileCount();
    for (int k = 0; k < wholeTiles; ++k) tiles[k].intersecTile(p1, p2, 1, slicables);
}

std::vector<BoughTile*> Bough::getBoughTiles(const BoughTile::Filter& predicate) {
    std::vector<BoughTile*> list;
    getBoughTiles(predicate, list);
    return list;
}

void Bough::getBoughTiles(const BoughTile::Filter& predicate, std::vector<BoughTile*>& list) {
    // Tiles above the cut are visited too, so a caller that wants only living ones must test
    // tileAlive in the predicate.
    for (BoughTile& tile : tiles) tile.getBoughTiles(predicate, list);
}

std::vector<Bough*> Bough::nearby() const {
    std::vector<Bough*> boughs;
    if (parent()) boughs.push_back(parent());
    for (const BoughTile& tile : tiles) {
        for (const auto& scion : tile.scions) boughs.push_back(scion->bough.get());
    }
    return boughs;
}

} // namespace spellbough
