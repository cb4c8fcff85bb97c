/*
 * Draws a planting guide as a chain of dots that bends along its length. UpdateGuide sets a target
 * shape, advance moves the current shape and size towards their targets in each frame, and draw
 * places the dots from the current values. Showing and hiding animate the size separately from the
 * shape, and a delayed action switches the node off after the shrink.
 */
#include "treegame/planting/TreeSpawnGuideController.h"

#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "toolkit/FuncMath.h"

namespace spellbough {

namespace {

using Parameter = TreeSpawnGuideController::Parameter;

Parameter blend(const Parameter& from, const Parameter& to, float share) {
    return {glm::mix(from.startAngle, to.startAngle, share), glm::mix(from.loopAngle, to.loopAngle, share),
            glm::mix(from.distance, to.distance, share), glm::mix(from.origin, to.origin, share),
            glm::mix(from.normal, to.normal, share)};
}

} // namespace

void TreeSpawnGuideController::AnimParameter::resize(float target, float seconds) {
    scaleTo = target;
    scaleTime = seconds;
    // Zero seconds has to jump here, because advance skips a time that is not above 0.
    if (seconds == 0) scaleFrom = target;
}

void TreeSpawnGuideController::AnimParameter::advance(float dt) {
    if (time > 0 && from && to) {
        // The share is taken of the time left, which makes the motion even. With 1 second left and
        // steps of 0.25, the first covers 1/4 of the way and the second 1/3 of the remaining 3/4,
        // reaching 1/2.
        from = blend(*from, *to, std::min(dt / time, 1.f));
        time -= dt;
    }
    if (scaleTime > 0) {
        scaleFrom = glm::mix(scaleFrom, scaleTo, std::min(dt / scaleTime, 1.f));
        scaleTime -= dt;
    }
}

void TreeSpawnGuideController::onCreate() {
    if (numberOfDots < 2) throw std::logic_error("a planting guide needs at least two dots");
    for (int i = 0; i < numberOfDots; ++i) {
        Node& dot = instantiate(dotPrefab, node());
        Handle<Image>(dot.get<Image>())->color.a *= colorCurve.evaluate(placeOf(i));
        childs.emplace_back(dot);
    }
    standardScale = childs.front()->scale();
    node().setActive(false);
}

void TreeSpawnGuideController::UpdateGuide(Vec2 origin, float startAngle, float loopAngle, float distance, Vec2 normal,
                                           float duration) {
    if (!isShow) show();
    // Without a current shape there is nothing to blend from, so the first update jumps whatever
    // its duration.
    const bool atOnce = duration == 0 || !motion.from;
    motion.to = Parameter{startAngle, loopAngle, distance, origin, normal};
    if (atOnce) motion.from = motion.to;
    motion.time = atOnce ? 0 : duration;
    draw();
}

void TreeSpawnGuideController::show() {
    isShow = true;
    // Cancels a pending switch-off, which would otherwise hide the guide again after it was shown.
    stop(std::exchange(hideAction, 0));
    node().setActive(true);
    // The first call sets the starting size at once and the second grows from it to 1. In the
    // other order the growth would be lost.
    motion.resize(hideScaleTo, 0);
    motion.resize(1, showSpeed);
}

void TreeSpawnGuideController::hide() {
    // Freezes the shape where it is, so that only the size changes while hiding.
    motion.to = motion.from;
    motion.time = 0;
    isShow = false;
    motion.resize(hideScaleTo, hideSpeed);
    stop(hideAction);
    hideAction = after(hideSpeed, [this] {
        node().setActive(false);
        hideAction = 0;
        // Forgets the shape, so the next guide appears at its own place instead of sliding over
        // from the old one.
        motion = {};
        log::debug("Totally hide");
    });
}

void TreeSpawnGuideController::onUpdate(float dt) {
    motion.advance(dt);
    draw();
}

void TreeSpawnGuideController::draw() {
    if (!motion.from) return;
    const Parameter& shape = *motion.from;
    const float size = motion.scaleFrom;

    Vec2 point = shape.origin;
    // There is one gap fewer than there are dots: 5 dots over a distance of 2 at full size stand
    // 0.5 apart. This division is why onCreate demands two dots.
    Vec2 step = FuncMath::RotateClockwise(glm::normalize(shape.normal), shape.startAngle) * shape.distance * size /
                static_cast<float>(numberOfDots - 1);
    for (const auto& dot : childs) {
        dot->setWorldPosition(point);
        point += step;
        // The bend shrinks with the size too, so a guide straightens as it gets smaller.
        step = FuncMath::RotateClockwise(step, shape.loopAngle * size);
    }

    // Dot scales depend on the size alone, so they are left as they are while it stays the same.
    if (std::exchange(oldDotScale, size) == size) return;
    for (int i = 0; i < numberOfDots; ++i) childs[i]->setScale(standardScale * scaleCurve.evaluate(placeOf(i)) * size);
}

} // namespace spellbough
