#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// An area in its node's own space. Point tests are plain geometry: they follow the node at once and need no physics
/// step. A collider also makes contacts, moving with the nearest RigidBody at or above its node or else standing still.
class Collider : public Component {
public:
    Vec2 offset{0};
    /// Reports what enters it rather than blocking it.
    bool isTrigger = false;

    /// Whether a point of the world lies inside. Never for a collider that is disabled, inactive or scaled to nothing.
    bool overlapPoint(Vec2 worldPoint) const;
    /// The upright box around it, in the world.
    Rect bounds() const;

    /// The shape itself, around `offset`.
    virtual bool contains(Vec2 point) const = 0;
    /// Adds the shape's outlines, around `offset`, to `corners` one after another and their sizes to `counts`.
    virtual void trace(std::vector<Vec2>& corners, std::vector<int>& counts) const = 0;

private:
    void onEnable() override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 boxSize = {1, 1}) : size(boxSize) {}

    Vec2 size;

    bool contains(Vec2 point) const override;
    void trace(std::vector<Vec2>& corners, std::vector<int>& counts) const override;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float circleRadius = 0.5f) : radius(circleRadius) {}

    float radius;

    bool contains(Vec2 point) const override;
    void trace(std::vector<Vec2>& corners, std::vector<int>& counts) const override;
};

/// A box with two round ends.
class CapsuleCollider : public Collider {
public:
    enum class Direction { Vertical, Horizontal };

    explicit CapsuleCollider(Vec2 capsuleSize = {0.5f, 1}) : size(capsuleSize) {}

    Vec2 size;
    Direction direction = Direction::Vertical;

    bool contains(Vec2 point) const override;
    void trace(std::vector<Vec2>& corners, std::vector<int>& counts) const override;

private:
    float radius() const;
    /// From the middle to the centre of one round end.
    Vec2 reach() const;
};

/// Any closed outlines, concave ones included.
class PolygonCollider : public Collider {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> outline) : paths{std::move(outline)} {}

    std::vector<std::vector<Vec2>> paths;

    /// The first outline; empty when there is none.
    const std::vector<Vec2>& points() const;

    bool contains(Vec2 point) const override;
    void trace(std::vector<Vec2>& corners, std::vector<int>& counts) const override;
};

} // namespace spellbough
