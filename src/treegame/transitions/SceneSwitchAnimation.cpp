/*
 * Reads the shared settings once, starts the leaving half of the effects in a scene, and keeps one
 * tween per effect, so that a new half replaces the one before.
 */
#include "treegame/transitions/SceneSwitchAnimation.h"

#include "engine/Engine.h"
#include "engine/platform/Json.h"
#include "toolkit/TweenActionTree.h"

namespace spellbough {

SceneSwitchAnimationData::SceneSwitchAnimationData() {
    // In the same order as the names below, whose index picks the ease.
    constexpr std::array eases{Ease::Linear, Ease::InOutSine, Ease::InOutCubic};
    const JsonReader file = JsonReader::load("SceneSwitchAnimationData.json");
    scale = file["scale"].number(0, 10);
    curve = Curve::unit(eases.at(file["curve"].choice({"Linear", "InOutSine", "InOutCubic"})));
}

const SceneSwitchAnimationData& SceneSwitchAnimation::data() {
    return engine().shared<SceneSwitchAnimationData>();
}

float SceneSwitchAnimation::scenesOut(const Node& scene) {
    // Stays 0 without effects, and the change then waits for the load alone.
    float longest = 0;
    for (SceneSwitchAnimation* effect : scene.findAll<SceneSwitchAnimation>())
        longest = std::max(longest, effect->sceneOut(data().scale, data().curve));
    return longest;
}

TweenActionTree& SceneSwitchAnimation::play(std::function<void(float)> step, Vec2 range, float seconds,
                                            const Curve& curve) {
    if (playing_) playing_->destroy();
    // Shows the first value at once, and has to run before step is moved away.
    step(range.x);
    playing_ = TweenActionTree::addTweenAction(node(), std::move(step), range, seconds, curve);
    return *playing_;
}

} // namespace spellbough
