/*
 * Runs one bough of a tree through each frame and owns the tiles it is built from. Update turns
 * the tree's time into the bough's own growth step, lengthens and updates the tiles, passes on to
 * the boughs that sit on them, and then fires orders, places attachments and refreshes the mesh.
 * The sign of timeScale steers this: positive grows, zero pauses, and negative marks a bough that
 * has stopped for good. Changes are flagged on the shared tree, which also counts the boughs that
 * are still small.
 */
#include "tree/Bough.h"

#include "tree/Tree.h"

namespace spellbough {

namespace {

constexpr float parentWakeSeconds = 0.2f;
/// Room for overlapping gusts, set aside at once so that a grown tree sways without allocating.
constexpr std::size_t gustRoom = 4;

} // namespace

// The parent's scionsCount must already include this bough, because index is that count less one.
// A bough without a scion is a root, with generation and index 0.
Bough::Bough(Tree& owner, BoughPropertyContainer container, Scion* scion, float turn)
    : tree(owner), parentScion(scion), generation(scion ? parent()->generation + 1 : 0),
      index(scion ? parent()->scionsCount - 1 : 0), rootAngle(turn), propertyContainer(std::move(container)),
      property(propertyContainer), tiles(tileCount()), meshVertex(*this), renderTile(tileCount() - 1) {
    registerNewScion();
    for (int k = 0; k < tileCount(); ++k) tiles[k].joinBough(*this, k);
    // Only the lowest tile is available from the start; the others become so one by one in
    // currentIndexFocusToLight.
    tiles.front().tileAvailable = true;
    tiles.front().addVelocitys.reserve(gustRoom);

    property.angleProperty.applyAngle(*this);
    property.swayingPatameter.setSwayingOrder(*this);
    property.leafGenerateParameter.addLeafOrder(*this);
    property.lightAbsorbGenerateParameter.addLighAbsorbOrder(*this);
    property.scionGenerateParameter.addScionOrder(*this);

    CalculateLossyPosition();
    tree.renderer.addBough(meshVertex);
}

void Bough::Update(float deltaTime, float deltaRealTime, const TreeFields& fields) {
    announceMemory();
    // A negative scale is final, so it must not be eased back towards growth.
    if (timeScale >= 0) easeTimeScale(deltaRealTime);
    // Zero while the bough is paused, in which case the tiles still update but no orders fire.
    const float grown = grow(deltaTime, fields.growLights);
    updateLatches();

    for (BoughTile& tile : tiles) {
        if (!tile.tileAlive) continue;
        if (boughVisible) {
            tile.Update(grown, deltaRealTime, fields);
        } else {
            tile.UpdateColor(deltaRealTime);
        }
    }
    // Comes after the tiles have moved and before the children and attachments, which are placed
    // on them.
    CalculateLossyPosition();

    // Children get the tree's growth time, not this bough's: they grow on while it is paused.
    for (BoughTile& tile : tiles) {
        if (scionOrdering && tile.tileAlive && !tile.scions.empty())
            tile.UpdateChilds(deltaTime, deltaRealTime, fields);
    }
    if (grown != 0) fireOrders(fields.growLights);
    updateAttachments(deltaRealTime, fields.lightAbsorbable);
    updateMesh();
}

void Bough::announceMemory() const {
    ReadAhead& walk = tree.readAhead;
    walk.visit(*this);
    walk.visit(tiles);
    walk.visit(meshVertex.vertices);
    walk.visit(tiles.front().addVelocitys);
    for (const BoughTile& tile : tiles) {
        walk.visit(tile.radius);
        walk.visit(tile.lightAbsorbOrders);
        walk.visit(tile.scions);
        // Goes no deeper than the scions, since each bough announces its own memory when its
        // Update begins.
        for (const auto& scion : tile.scions) walk.visit(*scion);
    }
}

float Bough::grow(float deltaTime, Lights growLights) {
    float step = std::max(timeScale, 0.f) * deltaTime;
    time += step;
    constexpr int steps = GrowthVariables::speedSteps;
    const float progress = std::min(time / property.growthParameter.speedCurveTime, 1.f);
    // Halfway through speedCurveTime this is the middle step. At the end progress is 1, which
    // would give an index one past the last step, hence the limit.
    speedCurveIndex = std::min(static_cast<int>(progress * steps), steps - 1);
    if (step == 0) return 0;

    const float height = step * property.growthVariables.heightSpeedCurve[speedCurveIndex];
    if (height > 0) tree.boughsGrew = true;
    addHeight(height, growLights);
    BoughHeight += height;
    // The height of this frame is kept, but with the step at zero the tiles get no further growth
    // and the caller fires no orders.
    if (!pushParent()) timeScale = step = 0;
    for (BoughTile& tile : tiles) {
        if (tile.tileAlive) tile.UpdateGrowth(step);
    }
    return step;
}

// Tells whether the bough may go on growing. Beside a parent below full speed it may do so until
// it is too thick for its seat: with a ratio of 0.5 and a seat radius of 2, up to a radius of 1.
// Beyond that the parent has to be woken.
bool Bough::pushParent() {
    Bough* host = parent();
    if (!host || host->timeScale >= 1) return true;
    const BoughTile& seat = *parentScion->parentTile;
    if (tiles.front().radius.front() <= seat.radius.front() * property.growthParameter.parentForceGrowthRatio)
        return true;
    // Neither a frozen seat nor a parent stopped for good can grow along, so this bough has to
    // pause.
    if (seat.freeze || host->timeScale < 0) return false;
    host->setTimeScale(1, parentWakeSeconds);
    return true;
}

void Bough::updateLatches() {
    if (BoughHeight >= tree.miniScionHeight) removeMiniScion();
    const Bough* host = parent();
    // Both flags are only ever raised here, so a bough keeps its permission to branch and its full
    // drawing once it has them.
    scionOrdering = scionOrdering || !host || host->BoughHeight >= property.scionGenerateParameter.minimumParentHeight;
    boughVisible =
        boughVisible || !host || BoughHeight >= host->property.scionGenerateParameter.minimumScionVisibleHeight;
}

void Bough::fireOrders(Lights growLights) {
    // A bough too small to be seen may branch without light; a visible one needs some.
    const bool mayBranch = scionOrdering && (!boughVisible || !growLights.empty());
    for (BoughTile& tile : tiles) {
        if (!tile.tileAlive) continue;
        if (mayBranch) tile.UpdateScion();
        tile.UpdateLeafOrders();
    }
}

void Bough::updateAttachments(float deltaRealTime, Lights lightAbsorbable) {
    for (BoughTile& tile : tiles) {
        if (!tile.tileAlive) continue;
        if (boughVisible && !tile.lightAbsorbOrders.empty()) {
            if (tile.lightAbsorbOrdering && !lightAbsorbable.empty())
                tile.UpdateLightAbsorbOrders(deltaRealTime, lightAbsorbable);
            // Runs even without light, because the tile beneath may have moved.
            tile.UpdateLightAbsorbPosition();
        }
        if (!tile.leafs.empty()) tile.UpdateLeafsPosition();
    }
}

void Bough::updateMesh() {
    // Reads and clears the flag in one go, so an unchanged bough costs no mesh work.
    if (!std::exchange(tileHasChanged, false)) return;
    // The single quad cannot show a cut.
    if (boughVisible || isCut()) {
        meshVertex.UpdateRenderer();
    } else {
        meshVertex.calculateRushVertex();
    }
    tree.rendererHasChanged = true;
}

void Bough::addHeight(float height, Lights lights) {
    tree.massHasChanged = true;
    const GrowthParameter& growth = property.growthParameter;
    // While tiles are still sprouting, a share of the height stretches all of them and the rest
    // goes to the front one. With a scale of 0.2, a height of 10 gives 2 to all and leaves 8 for
    // the loop.
    if (currentSproutIndex < tileCount()) {
        const float stretch = growth.tileAllHeightSpeedScale * height;
        addHeightFull(stretch);
        height -= stretch;
    } else {
        height *= growth.tileSproutHeightRatio;
    }
    do {
        // Height that does not fit the front tile comes back and is offered to the next, so one
        // long step can pass several tiles.
        height = _addHeight(height, lights);
    } while (height != 0);
}

// Gives height to the front tile and returns what is left. With front at 2, a height of 10, a
// ratio of 0.6 and room for 3, the tile is offered 6 and takes 3, so half is used: the two tiles
// below get 1 each, and 5 is returned.
float Bough::_addHeight(float height, Lights lights) {
    const int front = currentSproutIndex;
    if (front >= tileCount()) {
        addHeightFull(height);
        return 0;
    }

    // The first tile grows alone; a later one shares with those below it.
    const float offered = front == 0 ? height : property.growthParameter.tileSproutHeightRatio * height;
    // The room left depends on the stretch this tile received earlier from addHeightFull, which
    // also reaches tiles that have not sprouted.
    const float taken = std::min(offered, property.growthVariables.tileSproutHeight - tiles[front].height);
    const float used = taken > 0 ? taken / offered : 0;
    if (taken > 0) {
        tiles[front].height += taken;
        for (int k = 0; k < front; ++k) tiles[k].height += (height - offered) * used / static_cast<float>(front);
    }
    // A positive height that fits exactly leaves the front where it is; the next one finds no room
    // and moves it on.
    if (used != 1) {
        ++currentSproutIndex;
        currentIndexFocusToLight(lights);
    }
    return (1 - used) * height;
}

void Bough::addHeightFull(float height) {
    for (BoughTile& tile : tiles) tile.height += height / static_cast<float>(tileCount());
}

void Bough::currentIndexFocusToLight(Lights lights) {
    // The index has just been raised and may now stand past the last tile.
    if (currentSproutIndex >= tileCount()) return;
    BoughTile& tile = tiles[currentSproutIndex];
    tile.tileFocusToLight(lights);
    tile.tileAvailable = true;
}

// Grows by plain heightSpeed, regardless of timeScale, the speed curve and the parent, and returns
// the mass gained. The mass is worked out first so that the difference does not start from a stale
// value.
float Bough::ForceGrowth(float deltaTime, Lights growLights) {
    calculateMass();
    const float before = getMass();
    const float height = property.growthVariables.heightSpeed * deltaTime;
    addHeight(height, growLights);
    BoughHeight += height;
    for (BoughTile& tile : tiles) tile.forceUpdateWidth(deltaTime);
    calculateMass();
    return getMass() - before;
}

void Bough::CalculateLossyPosition() {
    for (BoughTile& tile : tiles) tile.CalculateLossyPosition();
}

void Bough::stopForGood() {
    timeScale = -1;
    // A stopped bough may never reach the height that would end its small state, so it leaves the
    // count now.
    removeMiniScion();
}

// On the last step of the curve with no speed there, further time brings no growth, so waking the
// bough would be pointless.
bool Bough::isSpent() const {
    constexpr int last = GrowthVariables::speedSteps - 1;
    return speedCurveIndex == last && property.growthVariables.normalizedSpeedCurve[last] <= 0;
}

void Bough::resumeAfterCut() {
    // A frozen tile stops its bough for good, and nothing that grows from such a bough may outgrow it.
    if (timeScale < 0) return;
    if (isPausedByCut() && !isSpent()) setTimeScale(1, parentWakeSeconds);
    for (BoughTile& tile : tiles) {
        if (!tile.tileAlive) continue;
        // Reached even if this bough did not resume itself, since those on it may be paused on
        // their own account.
        for (const auto& scion : tile.scions) scion->bough->resumeAfterCut();
    }
}

void Bough::registerNewScion() {
    isMiniScion = true;
    ++tree.miniScionCount;
}

void Bough::removeMiniScion() {
    // Called every frame once the bough is tall enough, and again on stopping; the exchange makes
    // sure it is taken off the count only once.
    if (std::exchange(isMiniScion, false)) --tree.miniScionCount;
}

} // namespace spellbough
