#pragma once

#include "toolkit/FuncMath.h"

#include <functional>
#include <utility>

namespace spellbough {

/// A counter that calls back once, the first time that it is set to or past its target.
class FloatCountTo {
public:
    FloatCountTo(float start, float target) : from(start), to(target), _currentValue(start) {}

    float from;
    float to;
    /// Cleared when it fires. It may destroy the counter.
    std::function<void()> onValueReached = [] {};

    float currentValue() const { return _currentValue; }
    void setCurrentValue(float value) {
        const bool reached = FuncMath::isBeetween(to, std::exchange(_currentValue, value), value);
        if (reached && onValueReached) std::exchange(onValueReached, nullptr)();
    }
    /// Back to the start, without arming the callback again.
    void reset() { _currentValue = from; }

private:
    float _currentValue;
};

} // namespace spellbough
