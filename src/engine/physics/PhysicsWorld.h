#pragma once

#include "engine/physics/ContactBook.h"

class b2Body;
class b2Fixture;
class b2World;

namespace spellbough {

/// Mirrors the running bodies and colliders in Box2D. The nodes hold the truth: each fixed step reads them, simulates
/// and writes them back. Nothing is stepped until a game's first RigidBody appears.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& current();

    /// Each is dropped again once it no longer runs.
    void add(RigidBody& body);
    void add(Collider& collider);

    void step(float seconds);

    /// How far the frame's time has got towards the next fixed step, from 0 to 1.
    float stepShare = 1;

    /// While one lives, each body's node stands between its last two steps, so that 50 steps a second look even at any
    /// frame rate. It is for drawing only: the game's own code always sees where the bodies really are.
    class BetweenSteps {
    public:
        BetweenSteps();
        ~BetweenSteps();
        BetweenSteps(const BetweenSteps&) = delete;
        BetweenSteps& operator=(const BetweenSteps&) = delete;

    private:
        PhysicsWorld& world_;
    };

private:
    /// Within the node's parent.
    struct Pose {
        Vec2 position{0};
        float rotation = 0;
    };
    struct Body {
        Handle<RigidBody> source;
        b2Body* body = nullptr;
        int depth = 0;
        /// What the last step added.
        Pose stride;
        /// Set aside while the node is drawn between steps.
        Pose actual;
    };
    struct Shape {
        ContactBook::Party party;
        /// The carrier's, or a static one of the shape's own.
        b2Body* body = nullptr;
        std::vector<b2Fixture*> fixtures;
        /// What the fixtures were made from, in the body's space.
        std::vector<Vec2> corners;
        bool trigger = false;
    };

    void dropStopped();
    void release(Shape& shape);
    void attach(Shape& shape);
    void reshape(Shape& shape);
    void noteContacts();

    std::unique_ptr<b2World> world_;
    std::vector<Body> bodies_;
    std::vector<Shape> shapes_;
    ContactBook contacts_;
    std::vector<Vec2> corners_;
    std::vector<int> counts_;
};

} // namespace spellbough
