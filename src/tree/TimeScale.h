#pragma once

#include <algorithm>

namespace spellbough {

/// A growth speed that can be eased to a new value. The tree has one, and so has each bough.
struct TimeScale {
    float timeScale = 1;
    float timeScaleTo = 1;
    /// Seconds left until `timeScaleTo` is reached.
    float timeScaleToTime = 0;

    /// Asking again for the present target changes nothing.
    void setTimeScale(float to, float duration) {
        if (to == timeScaleTo) return;
        if (duration <= 0) timeScale = to;
        timeScaleTo = to;
        timeScaleToTime = std::max(duration, 0.f);
    }

    void easeTimeScale(float seconds) {
        if (timeScaleToTime <= 0) return;
        const float share = seconds / timeScaleToTime;
        timeScale = share >= 1 ? timeScaleTo : timeScale + (timeScaleTo - timeScale) * share;
        timeScaleToTime -= seconds;
    }
};

} // namespace spellbough
