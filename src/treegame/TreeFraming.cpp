/*
 * Works out each frame how large the camera's view must be, glides towards that size in two
 * smoothed stages, and then places the camera so that the bottom marker keeps its height on the
 * screen. The size is half the view's height in world units.
 */
#include "treegame/TreeFraming.h"

#include "engine/Engine.h"
#include "tree/CameraTreeController.h"
#include "treegame/RewardController.h"

namespace spellbough {

void TreeFraming::onStart() {
    size = leadingSize = wantedSize();
    show();
}

void TreeFraming::onLateUpdate(float dt) {
    // The exponential makes the glide independent of the frame rate. After glideSeconds one stage
    // has covered about 98% of its way, and the two in a row about 91%.
    const float share = 1 - std::exp(-4 * dt / glideSeconds);
    leadingSize += (wantedSize() - leadingSize) * share;
    size += (leadingSize - size) * share;
    show();
}

float TreeFraming::wantedSize() const {
    const CameraTreeController& markers = *CameraTreeController::instance;
    const Vec2 foot = markers.tagetBot->worldPosition();
    Vec2 reach(0);
    // Distances count without their sign, because the camera is centred on the foot horizontally
    // and the wider side decides.
    const auto include = [&](const Node& node) { reach = glm::max(reach, glm::abs(node.worldPosition() - foot)); };
    for (const auto& marker : {markers.tagetTop, markers.tagetRight, markers.tagetLeft}) include(*marker);
    const RewardController& hub = *RewardController::instance;
    if (hub.isCameraStart) {
        for (const auto& gift : hub.ListRewad) include(gift->node());
    }

    reach += margin;
    const Vec2 screen = engine().screenSize();
    // With a reach.y of 8 and both rooms at 0.1, the height needs 8 / 1.6 = 5.
    const float fitting = std::max(reach.x * screen.y / screen.x, reach.y / (2 * (1 - footroom - headroom)));
    // A fitting size of 3 is widened to 3 + 0.45 * 3.2 = 4.44. Beyond grownSize the mix would
    // shrink the view, so the fitting size wins.
    return std::max({fitting, glm::mix(fitting, grownSize, skyKept), prizesSize(foot)});
}

float TreeFraming::prizesSize(Vec2 foot) const {
    const Vec2 screen = engine().screenSize();
    float least = 0;
    const auto include = [&](const RewardItem& prize) {
        const Vec2 half = prize.size() / 2.f;
        const Vec2 offset = prize.node().worldPosition() - foot;
        least = std::max(least, (std::abs(offset.x) + half.x + prizeEdge) * screen.y / screen.x);
        least = std::max(least, (std::max(offset.y, 0.f) + half.y) / (2 * (1 - footroom - prizeHeadroom)));
    };
    const RewardController& hub = *RewardController::instance;
    for (const auto& gift : hub.ListRewad) {
        if (gift) include(*gift);
    }
    if (hub.HatgiongTreeGO) include(*hub.HatgiongTreeGO);
    return least;
}

void TreeFraming::show() const {
    node().get<Camera>()->orthographicSize = size;
    const Vec2 foot = CameraTreeController::instance->tagetBot->worldPosition();
    // With a footroom of 0.1 and a size of 5, the centre lies 4 above the foot, which leaves 1 of
    // the 10 units below it.
    node().setWorldPosition(foot + Vec2(0, size * (1 - 2 * footroom)));
}

} // namespace spellbough
