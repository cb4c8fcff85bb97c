#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Node.h"

namespace spellbough {

class TweenActionTree;

/// The settings that all transition effects share, from the asset of this name.
struct SceneSwitchAnimationData {
    SceneSwitchAnimationData();

    /// A factor on every duration.
    float scale = 1;
    Curve curve;
};

/// A transition effect. It plays its entering half when it first runs, and SceneSwitch plays its leaving half.
class SceneSwitchAnimation : public Component {
public:
    static const SceneSwitchAnimationData& data();
    /// Plays the leaving half of every active effect below `scene`, and returns the longest duration.
    static float scenesOut(const Node& scene);

    /// Each returns its duration in seconds.
    virtual float sceneIn(float scale, const Curve& curve) = 0;
    virtual float sceneOut(float scale, const Curve& curve) = 0;

protected:
    /// Stops the half before it: a scene may be left while it is still being entered.
    TweenActionTree& play(std::function<void(float)> step, Vec2 range, float seconds, const Curve& curve);

private:
    void onStart() override { sceneIn(data().scale, data().curve); }

    Handle<TweenActionTree> playing_;
};

} // namespace spellbough
