/*
 * Creates tweens, sets them up, and reads and writes the properties they move. The functions in
 * `tween` go through TweenMaker, which adds a tween to the engine's player and fills in its
 * target, while the chained setters adjust it afterwards. Every property is handled as four
 * numbers with a mask of those that move, so one read() and one write() serve positions, angles,
 * opacities and colours alike. The owner is kept as a plain Object, and property_ decides what it
 * is cast to.
 */
#include "engine/anim/Tween.h"

#include "engine/Engine.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/render/Graphic.h"

namespace spellbough {
namespace {

constexpr glm::bvec4 onlyX{true, false, false, false};
constexpr glm::bvec4 onlyY{false, true, false, false};
constexpr glm::bvec4 bothAxes{true, true, false, false};
constexpr glm::bvec4 onlyAlpha{false, false, false, true};

// Pads with zeros; write() takes only the first two numbers back out for such a property.
glm::vec4 widened(Vec2 v) {
    return {v, 0, 0};
}

glm::vec4 widened(Color c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

Tween& Tween::ease(Ease shape) {
    ease_ = shape;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // The clock starts below zero: a delay of 0.1 begins at -0.1. A second call replaces the first
    // delay.
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::loop(Loop mode, int count) {
    loop_ = mode;
    passes_ = count;
    return *this;
}

Tween& Tween::realTime() {
    realTime_ = true;
    return *this;
}

Tween& Tween::speed(float unitsPerSecond) {
    speed_ = unitsPerSecond;
    return *this;
}

Tween& Tween::then(std::function<void()> action) {
    then_ = std::move(action);
    return *this;
}

glm::vec4 Tween::read() const {
    // A plain value has no target to read back, so its given start stands in.
    if (property_ == Property::Value) return from_;
    // The cast relies on Color tweens being made only for a Graphic, as the functions below
    // ensure; the cast to Node further down relies on the same for the other properties.
    if (property_ == Property::Color) return widened(static_cast<Graphic&>(*owner_).color);
    const auto& node = static_cast<Node&>(*owner_);
    switch (property_) {
    case Property::Position: return widened(node.position());
    case Property::Scale: return widened(node.scale());
    case Property::Size: return widened(node.size());
    case Property::Rotation: return glm::vec4(node.rotation());
    case Property::Alpha: return glm::vec4(node.alpha);
    // Covers WorldPosition and Path, which both work in world space.
    default: return widened(node.worldPosition());
    }
}

void Tween::write(float t) {
    // With no number left to move, nothing is written and a Value tween does not call its step
    // either.
    if (!glm::any(moves_)) return;
    // Ends on the exact target, where the sum could be off by a rounding error. A shape that
    // overshoots passes a t above 1 and goes beyond to_ for a while.
    const glm::vec4 between = t == 1 ? to_ : from_ + (to_ - from_) * t;
    // Numbers outside the mask are written back as they are now, so moveX and moveY can run
    // together on one node. With the node at (1, 3), a moveX from 1 to 5 writes (3, 3) at t = 0.5.
    const glm::vec4 value = glm::mix(read(), property_ == Property::Path ? widened(path_.at(t)) : between, moves_);
    if (property_ == Property::Value) return step_(value.x);
    if (property_ == Property::Color) {
        static_cast<Graphic&>(*owner_).color = {value.r, value.g, value.b, value.a};
        return;
    }
    auto& node = static_cast<Node&>(*owner_);
    switch (property_) {
    case Property::Position: node.setPosition(Vec2(value)); break;
    case Property::Scale: node.setScale(Vec2(value)); break;
    case Property::Size: node.setSize(Vec2(value)); break;
    case Property::Rotation: node.setRotation(value.x); break;
    case Property::Alpha: node.alpha = value.x; break;
    default: node.setWorldPosition(Vec2(value)); break;
    }
}

/// The one way into a tween's fields for the functions below.
struct TweenMaker {
    using Property = Tween::Property;

    // Leaves from_ unset, because a tween starts from the value its target has after the delay.
    // `owner` must be a Graphic for Color and a Node for the other properties except Value.
    static Tween& make(Object& owner, Property property, glm::bvec4 moves, glm::vec4 to, float seconds) {
        Tween& made = engine().tweens().add();
        made.owner_ = owner;
        made.property_ = property;
        made.moves_ = moves;
        made.to_ = to;
        made.duration_ = seconds;
        return made;
    }
    static Tween& value(Object& owner, float from, float to, float seconds, std::function<void(float)> step) {
        Tween& made = make(owner, Property::Value, onlyX, glm::vec4(to), seconds);
        // Must be given here, as read() returns from_ itself for this property.
        made.from_ = glm::vec4(from);
        made.step_ = std::move(step);
        return made.ease(Ease::Linear);
    }
    static Tween& path(Node& node, const Bezier& path, float seconds) {
        // The curve supplies the points in write(), up to and including the last; to_ only records
        // where it ends.
        Tween& made = make(node, Property::Path, bothAxes, widened(path.end), seconds);
        made.path_ = path;
        return made;
    }
};

namespace tween {

using Property = TweenMaker::Property;

Tween& value(Object& owner, float from, float to, float seconds, std::function<void(float)> step) {
    return TweenMaker::value(owner, from, to, seconds, std::move(step));
}

Tween& move(Node& node, Vec2 to, float seconds) {
    return TweenMaker::make(node, Property::Position, bothAxes, widened(to), seconds);
}

Tween& moveX(Node& node, float to, float seconds) {
    // The target fills all four numbers, and the mask lets only x through.
    return TweenMaker::make(node, Property::Position, onlyX, glm::vec4(to), seconds);
}

Tween& moveY(Node& node, float to, float seconds) {
    return TweenMaker::make(node, Property::Position, onlyY, glm::vec4(to), seconds);
}

Tween& moveWorld(Node& node, Vec2 to, float seconds) {
    return TweenMaker::make(node, Property::WorldPosition, bothAxes, widened(to), seconds);
}

Tween& moveWorldY(Node& node, float to, float seconds) {
    return TweenMaker::make(node, Property::WorldPosition, onlyY, glm::vec4(to), seconds);
}

Tween& moveAlong(Node& node, const Bezier& path, float seconds) {
    return TweenMaker::path(node, path, seconds);
}

Tween& scale(Node& node, Vec2 to, float seconds) {
    return TweenMaker::make(node, Property::Scale, bothAxes, widened(to), seconds);
}

Tween& scale(Node& node, float to, float seconds) {
    return scale(node, Vec2(to), seconds);
}

Tween& rotate(Node& node, float toDegrees, float seconds) {
    // Angles are interpolated as plain numbers, with no search for the shorter way: from 350 to 10
    // the node turns back through 340 degrees.
    return TweenMaker::make(node, Property::Rotation, onlyX, glm::vec4(toDegrees), seconds);
}

Tween& resize(Node& node, Vec2 to, float seconds) {
    return TweenMaker::make(node, Property::Size, bothAxes, widened(to), seconds);
}

Tween& fade(Node& node, float to, float seconds) {
    return TweenMaker::make(node, Property::Alpha, onlyX, glm::vec4(to), seconds);
}

Tween& fade(Graphic& graphic, float to, float seconds) {
    // Moves only the fourth number, so red, green and blue can be changed by other code meanwhile.
    return TweenMaker::make(graphic, Property::Color, onlyAlpha, glm::vec4(to), seconds);
}

Tween& color(Graphic& graphic, Color to, float seconds) {
    // Moves alpha along with the other three, so `to` must carry the opacity wanted at the end.
    return TweenMaker::make(graphic, Property::Color, glm::bvec4(true), widened(to), seconds);
}

void cancel(const Object& owner) {
    engine().tweens().cancel(owner);
}

} // namespace tween

} // namespace spellbough
