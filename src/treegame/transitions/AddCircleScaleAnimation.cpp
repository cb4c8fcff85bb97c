/*
 * Spawns the circle template for its type under the node, enlarges the circle to cover the Image
 * found there, and then removes itself. Without an Image it does nothing.
 */
#include "treegame/transitions/AddCircleScaleAnimation.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "treegame/transitions/CircleScaleToCamera.h"

namespace spellbough {

const char* AddCircleScaleAnimation::templateName(CircleType type) {
    if (type == CircleType::RED) return "RedCircle";
    return type == CircleType::YELLOW ? "YellowCircle" : "BlackCircle";
}

void AddCircleScaleAnimation::onCreate() {
    // Found before the effect is added, since the circle brings an Image of its own.
    const Image* host = node().findFirst<Image>();
    if (!host) return;
    Node& effect = instantiate(engine().scenes.findTemplate(templateName(circleType)), node()).setPosition({0, 0});
    Node& circle = Handle<CircleScaleToCamera>(effect.get<CircleScaleToCamera>())->image().node();
    const Vec2 ratio = host->node().worldBounds().size() / circle.worldBounds().size();
    circle.setScale(circle.scale() * std::max(ratio.x, ratio.y));
    destroy();
}

} // namespace spellbough
