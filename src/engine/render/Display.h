#pragma once

#include "engine/render/Art.h"

namespace spellbough {

/// What the running game needs to know of the thing it is shown on.
class Display {
public:
    virtual ~Display() = default;

    virtual bool supportsBlur() const = 0;
    /// Starts rasterising a large picture on a worker.
    virtual void prefetch(Art art) = 0;
    virtual bool isPrefetching() const = 0;
};

} // namespace spellbough
