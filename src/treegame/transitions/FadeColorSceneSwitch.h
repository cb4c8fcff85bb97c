#pragma once

#include "treegame/transitions/SceneSwitchAnimation.h"

namespace spellbough {

class Image;

/// Fades the first Image at or below its node, which is a Canvas, out and in. It runs in game time.
class FadeColorSceneSwitch : public SceneSwitchAnimation {
public:
    float sceneIn(float scale, const Curve& curve) override;
    float sceneOut(float scale, const Curve& curve) override;

    float durationIn = 1.2f;
    float durationOut = 0.7f;

private:
    Image& image() const;
    TweenActionTree& fade(Vec2 alphas, float seconds, const Curve& curve);
};

} // namespace spellbough
