/*
 * Turns the tile's waiting orders into child boughs, leaves and flowers, and then ages and places
 * the leaves and flowers. Scion and leaf orders are erased once filled, while a flower order stays
 * as a slot that can bloom again after its flower withers. The flag lightAbsorbOrdering tells
 * whether such a slot may still bloom, and once it is off and no flower needs placing, the slots
 * are dropped. Limits and counts are kept on the tree and shared by its boughs.
 */
#include "toolkit/FuncMath.h"
#include "tree/Tree.h"
#include "tree/foliage/LightAbsorber.h"
#include "tree/foliage/TreeLeaf.h"

namespace spellbough {

bool BoughTile::isDue(float time, bool waitForTile) const {
    // Order times are measured on the bough's growth clock, not in frame time.
    return (tileAvailable || !waitForTile) && parentBough->time >= time;
}

void BoughTile::UpdateScion() {
    const Tree& tree = parentBough->tree;
    // Runs backward so that erasing an entry shifts only those already visited. An order that
    // meets a full limit stays for a later call.
    for (auto i = std::ssize(scionOrders) - 1; i >= 0; --i) {
        const GenerateScionOrder& order = scionOrders[i];
        if (tree.miniScionCount >= tree.maxMiniScion || !isDue(order.time, order.waitForTile)) continue;
        addScion(order);
        scionOrders.erase(scionOrders.begin() + i);
    }
}

Scion& BoughTile::addScion(const GenerateScionOrder& order) {
    ++parentBough->scionsCount;
    BoughPropertyContainer genome = order.boughProperty->scale(order.boughScale, order.boughScaleRatio);
    genome.angleProperty.startAngle = order.angle;
    genome.growthProperty.lightParameter.rootAngleClamp = order.angleClamp;

    // The link exists before the bough because the bough's constructor takes its address. It lives
    // on the heap, so that address holds when the scions list grows. The child also keeps this
    // tile's address, so the tile must not move from here on.
    auto link = std::make_unique<Scion>(Scion{.parentTile = this, .yv = order.yv});
    link->bough = std::make_unique<Bough>(parentBough->tree, std::move(genome), link.get(), 0);
    Scion& scion = *scions.emplace_back(std::move(link));
    // Listeners run while UpdateScion still holds a reference into scionOrders, so they must not
    // change that list.
    order.onScionStart.emit(scion);
    return scion;
}

void BoughTile::UpdateLeafOrders() {
    const Tree& tree = parentBough->tree;
    for (auto i = std::ssize(leafOrders) - 1; i >= 0; --i) {
        const GenerateLeafOrder& order = leafOrders[i];
        if (tree.leafCount >= tree.maxLeaf || !isDue(order.time, order.waitForTile)) continue;
        addLeaf(order);
        leafOrders.erase(leafOrders.begin() + i);
    }
}

void BoughTile::addLeaf(const GenerateLeafOrder& order) {
    Tree& tree = parentBough->tree;
    TreeLeaf& leaf = TreeLeaf::clone(*order.treeLeaf, *tree.leafParent);
    leaf.boughTile = this;
    leaf.yv = order.yv;
    leaf.xu = order.xu;
    leaf.angle = order.angle;
    // Each increase is paired with the decrease on withering; without it the tree would stay at
    // its leaf limit.
    ++tree.leafCount;
    leaf.onLeafWithered.connect(tree, [&tree] { --tree.leafCount; });
    leafs.emplace_back(leaf);
}

void BoughTile::UpdateLeafsTime(float deltaTime) {
    // Empty handles go first, because the loop below calls through each one unchecked.
    std::erase(leafs, nullptr);
    // Backward, because a leaf that withers takes itself off the list.
    for (auto i = std::ssize(leafs) - 1; i >= 0; --i) leafs[i]->UpdateTime(deltaTime);
}

void BoughTile::UpdateLeafsPosition() {
    for (const auto& leaf : leafs) {
        if (leaf) leaf->UpdatePosition();
    }
}

bool BoughTile::isLit(const GenerateLightAbsorbOrder& order, Lights lights) const {
    const LightAbsorbGenerator& generator = *order.generatorParameter;
    const Vec2 point = generator.absorbByEndPoint ? lossyEndPosition_ : lossyPosition_;
    return TreeLight::lightsAffectToPoint(point, lights, generator.lightID) != Vec2(0);
}

void BoughTile::UpdateLightAbsorbOrders(float deltaRealTime, Lights lights) {
    if (freeze || !tileAlive || lightAbsorbOrders.empty()) return;
    const Tree& tree = parentBough->tree;
    bool pending = false;
    for (GenerateLightAbsorbOrder& order : lightAbsorbOrders) {
        const Vec2 window = order.absorbingHeight;
        if (order.lightAbsorb || !FuncMath::isBeetween(parentBough->BoughHeight, window.x, window.y)) continue;
        // Set before the check for the tile, so a slot waiting for its tile to sprout keeps the
        // search going.
        pending = true;
        if (order.waitForTile && !tileAvailable) continue;
        if (!isLit(order, lights)) {
            // Light has to be unbroken: one dark frame starts the count again. With a
            // lightInitalizeTime of 1 and frames of 0.5, three lit frames bring the time to 1.5
            // and the fourth tries to flower.
            order.absorbingTime = 0;
        } else if (order.absorbingTime <= order.lightInitalizeTime) {
            order.absorbingTime += deltaRealTime;
        } else {
            if (tree.flowerAbsorberCount.at(order.generatorParameter->lightID) < tree.maxAbsorber)
                addLighAbsorber(order);
            // Also reset when the limit is full, so the slot must gather light anew before its
            // next try.
            order.absorbingTime = 0;
        }
    }
    if (!pending) lightAbsorbOrdering = false;
}

LightAbsorber& BoughTile::addLighAbsorber(GenerateLightAbsorbOrder& order) {
    Tree& tree = parentBough->tree;
    const int lightID = order.generatorParameter->lightID;
    LightAbsorber& absorber = LightAbsorber::clone(*order.lightAbsorbPrefab, *tree.lightAbsorberParents.at(lightID));
    order.lightAbsorb = absorber;
    ++tree.flowerAbsorberCount[lightID];
    absorber.onWithered.connect(tree, [&tree, lightID] { --tree.flowerAbsorberCount[lightID]; });
    absorber.onWithered.connect(*this, [this, &absorber] {
        // The slot is looked up by its flower rather than through a kept reference to `order`,
        // which would dangle once the list is cleared. After a clear the loop finds nothing to do.
        for (GenerateLightAbsorbOrder& slot : lightAbsorbOrders) {
            if (slot.lightAbsorb.get() != &absorber) continue;
            slot.lightAbsorb = nullptr;
            slot.absorbingTime = 0;
            lightAbsorbOrdering = true;
        }
    });
    return absorber;
}

void BoughTile::UpdateLightAbsorbTime(float deltaTime, float deltaRealTime, Lights lights) {
    for (const GenerateLightAbsorbOrder& order : lightAbsorbOrders) {
        // An unlit flower is still updated; it is only told that it has no light.
        if (order.lightAbsorb) order.lightAbsorb->UpdateTime(deltaTime, deltaRealTime, isLit(order, lights));
    }
}

void BoughTile::UpdateLightAbsorbPosition() {
    bool placed = false;
    for (const GenerateLightAbsorbOrder& order : lightAbsorbOrders) {
        if (!order.lightAbsorb || !order.lightAbsorb->updatePosition) continue;
        order.lightAbsorb->UpdatePosition(attachmentPoint(order.yv, order.xu), lossyAngle_ + order.angle);
        placed = true;
    }
    if (!placed && !lightAbsorbOrdering) lightAbsorbOrders.clear();
}

} // namespace spellbough
