#pragma once

#include "engine/anim/Curve.h"

#include <string>

namespace spellbough {

/// A keyframed animation of a node and those below it, addressed by path ("" is the Animator's own node):
///
///     Clip().scale("face", {{0, 0}, {0.3f, 1, Ease::OutBack}}).event(0.3f, "end_in").then("idle")
///
/// Positions and rotations are offsets from the pose the node had when first animated; the rest are absolute.
/// The clip lasts until its last keyframe or event.
struct Clip {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Active };
    struct Track {
        std::string path;
        Property property;
        Curve curve;
    };
    struct Event {
        float time;
        std::string name;
    };

    Clip& x(std::string path, Curve curve) { return track(std::move(path), Property::X, std::move(curve)); }
    Clip& y(std::string path, Curve curve) { return track(std::move(path), Property::Y, std::move(curve)); }
    Clip& rotation(std::string path, Curve curve) {
        return track(std::move(path), Property::Rotation, std::move(curve));
    }
    Clip& scaleX(std::string path, Curve curve) { return track(std::move(path), Property::ScaleX, std::move(curve)); }
    Clip& scaleY(std::string path, Curve curve) { return track(std::move(path), Property::ScaleY, std::move(curve)); }
    Clip& scale(const std::string& path, const Curve& curve) { return scaleX(path, curve).scaleY(path, curve); }
    /// The node's group opacity.
    Clip& alpha(std::string path, Curve curve) { return track(std::move(path), Property::Alpha, std::move(curve)); }
    /// The node is active from a keyframe of 1 until one of 0.
    Clip& active(std::string path, Curve curve);
    Clip& track(std::string path, Property property, Curve curve);
    Clip& event(float time, std::string name);
    Clip& loop();
    /// The state that follows when this one has played through.
    Clip& then(std::string state);

    std::vector<Track> tracks;
    std::vector<Event> events;
    std::string next;
    float duration = 0;
    bool loops = false;
};

} // namespace spellbough
