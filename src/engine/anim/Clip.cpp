/*
 * Builds a clip through chained calls, stretching its duration to cover each track and event
 * added.
 */
#include "engine/anim/Clip.h"

namespace spellbough {

Clip& Clip::track(std::string path, Property property, Curve curve) {
    duration = std::max(duration, curve.duration());
    tracks.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

Clip& Clip::active(std::string path, Curve curve) {
    // Any other ease would pass through fractions between keys; Step holds the old value until the
    // next key's time.
    for (Keyframe& key : curve.keys) key.ease = Ease::Step;
    return track(std::move(path), Property::Active, std::move(curve));
}

Clip& Clip::event(float time, std::string name) {
    duration = std::max(duration, time);
    // Keeps events in time order, and those of equal time in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &Event::time), {time, std::move(name)});
    return *this;
}

Clip& Clip::loop() {
    loops = true;
    return *this;
}

Clip& Clip::then(std::string state) {
    next = std::move(state);
    return *this;
}

} // namespace spellbough
