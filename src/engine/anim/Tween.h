#pragma once

#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// One value on its way to another. Made by the functions in `tween`, and set up by chaining:
///
///     tween::scale(card, 1, 0.25f).ease(Ease::OutBack).delay(0.1f).then([this] { isOpen = true; });
///
/// It starts from whatever value the target has once the delay is over, and from then on silences older tweens of the
/// same property (their `then` still runs). It goes on while its node is inactive and dies with its owner.
/// Keep a `Handle<Tween>` to cancel one.
class Tween final : public Object {
public:
    enum class Loop { Restart, PingPong };
    static constexpr int forever = -1;

    /// The default is OutQuad, and Linear for tween::value.
    Tween& ease(Ease shape);
    Tween& delay(float seconds);
    /// `count` is the number of passes.
    Tween& loop(Loop mode, int count = forever);
    /// Ignores the time scale.
    Tween& realTime();
    /// Takes distance / `unitsPerSecond` in place of the given time.
    Tween& speed(float unitsPerSecond);
    Tween& then(std::function<void()> action);
    void cancel() { finished_ = true; }

private:
    friend class TweenPlayer;
    friend struct TweenMaker;

    enum class Property { Value, Position, WorldPosition, Path, Scale, Rotation, Size, Alpha, Color };

    glm::vec4 read() const;
    void write(float t);

    Handle<Object> owner_;
    Property property_ = Property::Value;
    /// Which of the property's up to four numbers the tween moves.
    glm::bvec4 moves_{true};
    glm::vec4 from_{0};
    glm::vec4 to_{0};
    Bezier path_;
    std::function<void(float)> step_;
    std::function<void()> then_;
    Ease ease_ = Ease::OutQuad;
    Loop loop_ = Loop::Restart;
    int passes_ = 1;
    float duration_ = 0;
    float speed_ = 0;
    double elapsed_ = 0;
    bool realTime_ = false;
    bool begun_ = false;
    bool finished_ = false;
};

namespace tween {

/// Calls `step` every frame with the value, for as long as `owner` (a node or a component) lives.
Tween& value(Object& owner, float from, float to, float seconds, std::function<void(float)> step);
/// To a position in the parent's space.
Tween& move(Node& node, Vec2 to, float seconds);
Tween& moveX(Node& node, float to, float seconds);
Tween& moveY(Node& node, float to, float seconds);
Tween& moveWorld(Node& node, Vec2 to, float seconds);
Tween& moveWorldY(Node& node, float to, float seconds);
/// Along a path in world space.
Tween& moveAlong(Node& node, const Bezier& path, float seconds);
Tween& scale(Node& node, Vec2 to, float seconds);
Tween& scale(Node& node, float to, float seconds);
Tween& rotate(Node& node, float toDegrees, float seconds);
Tween& resize(Node& node, Vec2 to, float seconds);
/// The node's group opacity.
Tween& fade(Node& node, float to, float seconds);
/// The alpha of one graphic's colour.
Tween& fade(Graphic& graphic, float to, float seconds);
Tween& color(Graphic& graphic, Color to, float seconds);
/// Stops every tween that `owner` owns where it stands.
void cancel(const Object& owner);

} // namespace tween

} // namespace spellbough
