#include "toolkit/CountUp.h"

namespace spellbough {

Tween& countUp(Object& owner, int from, int to, float seconds, std::function<void(int)> show) {
    show(from);
    // Tweening the fraction keeps both ends exact for numbers too large for a float.
    auto step = [from, to, show = std::move(show)](float fraction) {
        show(static_cast<int>(std::lround(std::lerp(static_cast<double>(from), static_cast<double>(to), fraction))));
    };
    return tween::value(owner, 0, 1, seconds, std::move(step)).realTime();
}

} // namespace spellbough
