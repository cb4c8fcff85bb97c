#include "tree/Tree.h"

#include "core/Progress.h"
#include "toolkit/TweenActionTree.h"
#include "tree/RewardHub.h"
#include "tree/TreeEvents.h"
#include "tree/TreeGenerator.h"
#include "tree/genome/Draw.h"

namespace spellbough {

namespace {

constexpr float deadCheckDelay = 2;
constexpr float replantDelay = 1;

} // namespace

void Tree::onStart() {
    timeScaleTo = timeScale;
    flowerAbsorberCount.assign(lightAbsorberParents.size(), 0);

    BoughPropertyContainer genome = properties.at(drawIndex(properties))->container.scale(1, 1);
    genome.angleProperty.startAngle = startAngle;
    genome.angleProperty.angles.at(0).angleRandom = Vec2(loopAngle);
    // Nodes turn counterclockwise and boughs clockwise.
    mainBough = std::make_unique<Bough>(*this, std::move(genome), nullptr, -node().worldRotation());
}

void Tree::onUpdate(float dt) {
    if (dt == 0) return;
    easeTimeScale(dt);
    readAhead.rewind();
    const float growthTime = dt * timeScale * subTimeScale;
    boughsGrew = false;
    mainBough->Update(growthTime, dt, TotalLightController::fields());
    if (std::exchange(rendererHasChanged, false)) renderer.updateMesh();
    keepToBudget(dt);
    // A cut pauses the cut bough and those it grows from, so that the boughs it spared grow in their place. Once none
    // of them grows any more, the pause has done its work, and the tree would otherwise stand still under its budget.
    if (growthTime > 0 && !boughsGrew && mass() < clampMass) mainBough->resumeAfterCut();
}

void Tree::keepToBudget(float dt) {
    const float before = mass();
    if (std::exchange(massHasChanged, false)) {
        mainBough->calculateMassAll();
        weighedMass_ = mainBough->getMassAll();
    }
    if (timeScaleTo != 0) {
        // Slowing down evenly to a stop still adds half of what the present pace would in that time. The slowdown
        // starts once that fills the room left, and from where it would be had it begun just in time.
        const float pace = std::max(mass() - before, 0.f) / dt;
        const float room = clampMass - mass();
        if (pace * slowdownTime / 2 < room) return;
        setTimeScale(0, slowdownTime);
        if (room > 0) easeTimeScale(slowdownTime - std::sqrt(2 * room * slowdownTime / pace));
        return;
    }
    // Slowing down or at rest, a little short of the budget: only a cut that leaves it under the budget wakes it.
    if (mass() >= before || mass() >= clampMass) return;
    if (timeScale == 0) scaleUpSpeed();
    setTimeScale(1, speedUpTime);
}

void Tree::scaleUpSpeed() {
    if (_scaleUpSpeed) _scaleUpSpeed->destroy();
    const auto boost = [tree = Handle<Tree>(this)](float left) {
        if (tree) tree->subTimeScale = 1 + (slicedSpeedUpScale - 1) * std::pow(left, 5.f);
    };
    _scaleUpSpeed = TweenActionTree::addTweenAction(node(), boost, {1, 0}, slicedSpeedUpTime);
}

void Tree::beSliced(float lostMass) {
    massHasChanged = true;
    clampMass += slicedAddMassRatio * lostMass;
    stop("delayCheck");
    start(delayCheck(), "delayCheck");
}

Sequence Tree::delayCheck() {
    co_await realSeconds(deadCheckDelay);
    const RewardHub* hub = RewardHub::current.get();
    const float deadMass = progress::deadTreeMass(hub ? hub->currentLevel : -1);
    if (isGenerator || (mass() > deadMass && isGrowthable())) co_return;
    if (hub && hub->CountRePlayCutTree <= 0) {
        treeEvents().onTreeDied.emit();
    } else {
        isGenerator = true;
        start(delayCreateNewTree());
    }
}

Sequence Tree::delayCreateNewTree() {
    co_await realSeconds(replantDelay);
    if (_TreeGenerator) _TreeGenerator->generateTree(0, 0, 0);
}

std::vector<BoughTile*> Tree::getBoughTiles(const BoughTile::Filter& predicate) const {
    return mainBough ? mainBough->getBoughTiles(predicate) : std::vector<BoughTile*>();
}

float Tree::height() const {
    const float ground = node().worldPosition().y;
    float top = ground;
    for (const BoughTile* tile : getBoughTiles(&BoughTile::tileAlive)) {
        const Bough& bough = *tile->parentBough;
        top = std::max(top, tile->pointAt(tile->index == bough.renderTile ? bough.renderTileYV : 1).y);
    }
    return top - ground;
}

bool Tree::isGrowthable() const {
    return !getBoughTiles([](const BoughTile& tile) {
                const Bough& bough = *tile.parentBough;
                return bough.timeScale != 0 && !bough.isSpent();
            }).empty();
}

void Tree::removeTree() {
    // Switched off at once, so that nothing finds it in what is left of the frame.
    node().setActive(false).destroy();
}

} // namespace spellbough
