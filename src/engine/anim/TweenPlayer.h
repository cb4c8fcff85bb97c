#pragma once

#include "engine/anim/Tween.h"

namespace spellbough {

/// Owns the running tweens and steps them in the order they were made. Internal to the engine.
class TweenPlayer {
public:
    Tween& add() { return *tweens_.emplace_back(std::make_unique<Tween>()); }
    void cancel(const Object& owner);
    void advance(float dt, float realDt);

private:
    void begin(Tween& tween);
    void advance(Tween& tween, float dt);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

} // namespace spellbough
