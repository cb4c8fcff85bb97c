/*
 * Turns a swipe, or an edge handed in by a cutter, into cuts and sends the severed pieces falling.
 * For a swipe, pointEnter has to come first, since it sets the starting point and the list of
 * trees; each drag then cuts along the stretch from the last point to the new one. For each
 * crossed tile, slice lets cutEdges work out where the line meets the bough's edges, has
 * SliceBough make the cut, and sets the piece moving and fading.
 */
#include "tree/slicing/SliceController.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Trail.h"
#include "toolkit/FuncMath.h"
#include "toolkit/TweenActionTree.h"
#include "tree/Tree.h"
#include "tree/foliage/LightAbsorber.h"
#include "tree/foliage/ObjectGroundDestroyer.h"
#include "tree/foliage/TreeLeaf.h"
#include "tree/genome/Draw.h"

namespace spellbough {

namespace {

// The bound ends the climb in getParents even if the parent links ever ran in a circle.
constexpr std::size_t mostParents = 100;

// A piece sinks slowly and tips toward the side that it leans to.
constexpr float pieceGravityScale = 0.1f;
constexpr float pieceTorque = 50;
constexpr float pieceTorqueSeconds = 2;
// A twig spins away, while a whole crown keels over slowly.
constexpr float twigInertia = 30;
constexpr float inertiaPerLength = 26;
constexpr Vec2 leafFallDelay{0, 3};

/// The normalised heights at which the line through two points meets the left and the right edge of a tile's bough.
std::optional<std::pair<float, float>> cutEdges(const BoughTile& tile, Vec2 point1, Vec2 point2, float slantLimit) {
    const Vec2 start = tile.lossyPosition();
    const Vec2 end = tile.lossyEndPosition();
    const Vec2 crossing = FuncMath::intersec(start, end, point1, point2);
    const float length = glm::distance(start, end);
    // Lines without a single crossing and tiles without length give no cut; the length is a
    // divisor below.
    if (!FuncMath::isPoint(crossing) || length == 0) return {};

    const float tileShare = tile.parentBough->property.growthVariables.normalizedExpectedTileHeight;
    const float yv = std::min(glm::distance(start, crossing) / length, 1.f);
    // With a share of 0.1, a crossing halfway along tile 3 lies at 0.35 of the bough.
    const float middle = std::min((yv + static_cast<float>(tile.index)) * tileShare, 1.f);
    // The tangent repeats every half turn, so the direction of the swipe makes no difference.
    const float steepness = std::tan(glm::radians(FuncMath::FromToAngleClockwise(tile.normal(), point1 - point2)));
    // Radius times tangent is how far the line climbs between the middle and an edge. A radius of
    // 0.2, a height of 1, 45 degrees and a share of 0.1 give 0.02, so a middle of 0.35 has its
    // edges at 0.37 and 0.33. The limit tames swipes that run nearly along the bough, whose
    // tangent grows without bound.
    const float slant = std::clamp(tile.radius.front() * steepness / tile.height * tileShare, -slantLimit, slantLimit);
    return std::pair{std::clamp(middle + slant, 0.f, 1.f), std::clamp(middle - slant, 0.f, 1.f)};
}

/// From the cut to the piece's farthest point.
float lengthOf(const SlicedBough& sliced) {
    float length = 0;
    for (const BoughMeshVertex& outline : sliced.renderers) {
        for (const MeshVertex& vertex : outline.vertices)
            length = std::max(length, glm::distance(vertex.position, sliced.localOriginPosition));
    }
    return length;
}

void fadeMeshes(const SlicedBough& sliced, Color target, float seconds) {
    // The blend holds its own copies, because it outlasts this call and because each step mixes
    // from the first colours, not from those already faded. Meshes and outlines match by position.
    const auto blend = [meshes = sliced.meshes, outlines = sliced.renderers, target](float share) {
        for (std::size_t m = 0; m < meshes.size(); ++m) {
            std::vector<MeshVertex>& vertices = meshes[m]->vertices;
            for (std::size_t v = 0; v < vertices.size(); ++v)
                vertices[v].color = mix(outlines[m].vertices[v].color, target, share);
        }
    };
    TweenActionTree::addTweenAction(*sliced.transform, blend, {0, 1}, seconds);
}

} // namespace

void SliceController::pointEnter(Vec2 screenPosition) {
    lastPosition = Camera::main()->screenToWorld(screenPosition);
    const auto found = engine().findAll<Tree>();
    trees.assign(found.begin(), found.end());
    // What is left of the last swipe must not be joined to this one.
    for (Trail* trail : node().findAll<Trail>(Node::Search::All)) trail->clear();
}

int SliceController::pointDragging(Vec2 screenPosition) {
    // Calls off the switch-off that pointEnd left pending, which could otherwise hide the node in
    // the middle of a new swipe.
    stopAll();
    inDrag = true;
    const Vec2 point = Camera::main()->screenToWorld(screenPosition);
    node().setWorldPosition(point).setActive(true);
    std::size_t pieces = 0;
    for (const auto& tree : trees) {
        if (tree) pieces += slice(*tree, lastPosition, point, normalizedOffsetClamp).size();
    }
    lastPosition = point;
    return static_cast<int>(pieces);
}

void SliceController::pointEnd(Vec2 /*screenPosition*/) {
    inDrag = false;
    after(node().ensure<Trail>().lifetime, [this] { node().setActive(false); });
}

std::vector<SlicedBough> SliceController::slice(Tree& tree, Vec2 point1, Vec2 point2, float slantLimit) {
    if (!tree.mainBough || (isShowTut && isShowTut())) return {};
    std::vector<BoughTile*> crossed;
    tree.mainBough->intersecTile(point1, point2, crossed);

    std::vector<SlicedBough> pieces;
    // Handles, because one cut may take a later candidate away with it.
    for (const auto& tile : std::vector<Handle<BoughTile>>(crossed.begin(), crossed.end())) {
        // An earlier cut in this loop may have destroyed the tile, or left it in its bough above
        // the new cut.
        if (!tile || !tile->tileAlive) continue;
        const auto edges = cutEdges(*tile, point1, point2, slantLimit);
        if (!edges) continue;
        // The reference is good for this round only, since the next emplace_back may move the
        // pieces.
        const SlicedBough& piece =
            pieces.emplace_back(BoughSliceFunc::SliceBough(*tile->parentBough, edges->first, edges->second));
        tree.beSliced(piece.mass);
        animateSlicedBough(piece);
        for (Bough* bough : getParents(*tile)) {
            // This reaches the cut bough and its ancestors; a negative time scale is left as it
            // is.
            if (bough->timeScale >= 0) bough->setTimeScale(0, 0);
        }
        onSliced.emit(piece);
    }
    return pieces;
}

std::vector<Bough*> SliceController::getParents(const BoughTile& tile) {
    std::vector<Bough*> chain{tile.parentBough};
    while (chain.back()->parent() && chain.size() <= mostParents) chain.push_back(chain.back()->parent());
    return chain;
}

void SliceController::animateSlicedBough(const SlicedBough& sliced) {
    Node& piece = *sliced.transform;
    auto& body = piece.add<RigidBody>();
    body.gravityScale = pieceGravityScale;
    body.angularDrag = 0;
    // A piece that reaches 2 units from the cut gets 30 + 26 * 2 = 82.
    body.inertia = twigInertia + inertiaPerLength * lengthOf(sliced);
    body.torque =
        -pieceTorque * static_cast<float>(FuncMath::laydau(FuncMath::VectorToUpAngle(sliced.localEndBoughVector)));
    body.after(pieceTorqueSeconds, [&body] { body.torque = 0; });

    fadeMeshes(sliced, slicedColor, slicedFadeDuration);
    for (const auto& flower : sliced.abstrobers) flower->toxicWithered();
    // Each leaf draws its own delay, so that they do not all drop at once.
    for (const auto& leaf : sliced.leafs) leaf->leafFall(draw(leafFallDelay), false);
    piece.add<ObjectGroundDestroyer>();
}

} // namespace spellbough
