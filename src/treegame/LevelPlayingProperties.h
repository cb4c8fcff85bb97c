#pragma once

#include "engine/scene/Signal.h"
#include "treegame/LevelInitializeProperty.h"

namespace spellbough {

/// One play of a tree level: which level it is, and its slashes and seconds so far.
struct LevelPlayingProperties {
    /// A value that tells its listeners each time it is set, changed or not.
    template <class T>
    class LifetimeVariable {
    public:
        T param() const { return _param; }
        void setParam(T value) {
            _param = value;
            onParamChanged.emit(value);
        }

        Signal<T> onParamChanged;

    private:
        T _param{};
    };

    explicit LevelPlayingProperties(std::shared_ptr<LevelInitializeProperty> level)
        : initializeProperty(std::move(level)) {}

    void reset() {
        sliced.setParam(0);
        time.setParam(0);
    }

    std::shared_ptr<LevelInitializeProperty> initializeProperty;
    LifetimeVariable<int> sliced;
    LifetimeVariable<float> time;
};

} // namespace spellbough
