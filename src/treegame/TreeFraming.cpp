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
    const float share = 1 - std::exp(-4 * dt / glideSeconds);
    leadingSize += (wantedSize() - leadingSize) * share;
    size += (leadingSize - size) * share;
    show();
}

float TreeFraming::wantedSize() const {
    const CameraTreeController& markers = *CameraTreeController::instance;
    const Vec2 foot = markers.tagetBot->worldPosition();
    Vec2 reach(0);
    const auto include = [&](const Node& node) { reach = glm::max(reach, glm::abs(node.worldPosition() - foot)); };
    for (const auto& marker : {markers.tagetTop, markers.tagetRight, markers.tagetLeft}) include(*marker);
    const RewardController& hub = *RewardController::instance;
    if (hub.isCameraStart) {
        for (const auto& gift : hub.ListRewad) include(gift->node());
    }
    if (const auto& seed = hub.HatgiongTreeGO; seed && seed->node().worldPosition().y - markers.yTop < seedInSight)
        include(seed->node());

    reach += margin;
    const Vec2 screen = engine().screenSize();
    const float fitting = std::max(reach.x * screen.y / screen.x, reach.y / (2 * (1 - footroom - headroom)));
    return std::max(fitting, glm::mix(fitting, grownSize, skyKept));
}

void TreeFraming::show() const {
    node().get<Camera>()->orthographicSize = size;
    const Vec2 foot = CameraTreeController::instance->tagetBot->worldPosition();
    node().setWorldPosition(foot + Vec2(0, size * (1 - 2 * footroom)));
}

} // namespace spellbough
