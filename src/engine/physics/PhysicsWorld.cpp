/*
 * Keeps a Box2D world in step with the scene's nodes. A step drops what stopped running, places
 * the bodies at their nodes, fits fixtures to the colliders, loads mass and motion, simulates,
 * then writes the results back and notes the contacts. The order matters: outlines are compared in
 * body space, so bodies are placed before shapes are fitted, and mass is spread over the fixtures,
 * so that comes after fitting. For drawing, BetweenSteps lends the nodes a blended pose and gives
 * the real one back when it ends.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/physics/ConvexPieces.h"

#include <box2d/box2d.h>

namespace spellbough {

namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr float friction = 0.4f;
constexpr float leastMass = 1e-4f;
/// An outline that moved less than this within its body keeps its fixtures.
constexpr float reshapeTolerance = 1e-3f;

class Stepper : public Component {
    void onFixedUpdate(float step) override { PhysicsWorld::current().step(step); }
};

// Box2D aborts on values that are not numbers.
float orZero(float value) {
    return std::isfinite(value) ? value : 0;
}
b2Vec2 toBox(Vec2 v) {
    return {orZero(v.x), orZero(v.y)};
}
Vec2 fromBox(b2Vec2 v) {
    return {v.x, v.y};
}

template <class T>
bool runs(const Handle<T>& component) {
    return component && component->isRunning();
}

int depthOf(const Node& node) {
    return node.parent() ? depthOf(*node.parent()) + 1 : 0;
}

// Starts at the collider's own node and climbs, so the nearest running body wins; a stopped one is
// passed over in favour of one further up. Null means that the collider stands on a static body of
// its own.
RigidBody* carrierOf(const Collider& collider) {
    for (const Node* node = &collider.node(); node; node = node->parent()) {
        if (auto* body = node->get<RigidBody>(); body && body->isRunning()) return body;
    }
    return nullptr;
}

void place(b2Body& body, const Node& node) {
    body.SetTransform(toBox(node.worldPosition()), orZero(glm::radians(node.worldRotation())));
}

/// Spreads the body's mass evenly over its solid fixtures.
void weigh(b2Body& body, const RigidBody& source) {
    float area = 0;
    float areaInertia = 0;
    Vec2 moment{0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        areaInertia += piece.I;
        moment += piece.mass * fromBox(piece.center);
    }
    const float mass = std::max(orZero(source.mass), leastMass);
    const Vec2 center = area > 0 ? moment / area : Vec2(0);
    // Box2D takes the inertia about the origin, subtracts this and insists that something is left.
    const float shift = mass * glm::dot(center, center);
    // A 2 by 1 box centred at (3, 0) has area 2 and areaInertia 18.83; with mass 4 that scales to
    // 37.67, and taking off the shift of 36 leaves 1.67 about its own centre.
    const float inertia = source.inertia.value_or(area > 0 ? areaInertia * mass / area - shift : 1);
    // The floor relative to shift matters far from the origin, where a bare 1e-9 would vanish in
    // float rounding and leave Box2D nothing.
    const b2MassData data{mass, toBox(center), shift + std::max({orZero(inertia), shift * 1e-4f, 1e-9f})};
    body.SetMassData(&data);
}

void drive(b2Body& body, const RigidBody& source) {
    // Must precede the velocities: setting the mass data adjusts the linear velocity when the
    // centre of mass moves.
    weigh(body, source);
    body.SetGravityScale(orZero(source.gravityScale));
    body.SetLinearDamping(std::max(orZero(source.drag), 0.f));
    body.SetAngularDamping(std::max(orZero(source.angularDrag), 0.f));
    body.SetLinearVelocity(toBox(source.velocity));
    body.SetAngularVelocity(orZero(glm::radians(source.angularVelocity)));
    body.ApplyTorque(orZero(source.torque), true);
}

// The position is the body's origin, which place set from the node, while the velocity is that of
// the centre of mass.
void writeBack(const b2Body& body, RigidBody& source) {
    source.velocity = fromBox(body.GetLinearVelocity());
    source.angularVelocity = glm::degrees(body.GetAngularVelocity());
    source.node().setWorldPosition(fromBox(body.GetPosition())).setWorldRotation(glm::degrees(body.GetAngle()));
}

/// A circle that no uneven scale has made an ellipse, which then rolls as a true one.
std::optional<b2CircleShape> trueCircle(const Collider& collider, const b2Body& body) {
    const auto* circle = dynamic_cast<const CircleCollider*>(&collider);
    if (!circle) return {};
    const Affine& world = collider.node().world();
    b2CircleShape shape;
    // With radius 0.5, a scale of (2, 2) gives 1 along both axes and passes; (2, 1) gives 1
    // against 0.5, and reshape falls back to the traced outline.
    shape.m_radius = circle->radius * glm::length(world.x);
    shape.m_p = body.GetLocalPoint(toBox(world(circle->offset)));
    const bool even = std::abs(shape.m_radius - circle->radius * glm::length(world.y)) < reshapeTolerance;
    const bool sound = shape.m_radius >= thinnestPiece && shape.m_radius + shape.m_p.Length() <= farthestCorner;
    return even && sound ? std::optional(shape) : std::nullopt;
}

b2PolygonShape polygonOf(const std::vector<Vec2>& piece) {
    std::array<b2Vec2, b2_maxPolygonVertices> corners{};
    std::ranges::transform(piece, corners.begin(), toBox);
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(piece.size()));
    return shape;
}

} // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::current() {
    return engine().shared<PhysicsWorld>();
}

void PhysicsWorld::add(RigidBody& body) {
    if (!world_) {
        world_ = std::make_unique<b2World>(b2Vec2(0, -RigidBody::gravity));
        world_->SetAllowSleeping(false);
        engine().persistentRoot().addChild("Physics").add<Stepper>();
    }
    if (std::ranges::any_of(bodies_, [&body](const Body& known) { return known.source.get() == &body; })) return;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    bodies_.push_back({body, world_->CreateBody(&definition)});
}

// Erases only entries without a Box2D body; one that has fixtures must go through release, in
// dropStopped.
void PhysicsWorld::add(Collider& collider) {
    // Without bodies no step comes by to clear out the colliders of earlier scenes.
    std::erase_if(shapes_, [](const Shape& shape) { return !shape.party.collider && !shape.body; });
    const auto isThis = [&collider](const Shape& known) { return known.party.collider.get() == &collider; };
    if (std::ranges::none_of(shapes_, isThis)) shapes_.push_back({{collider, nullptr}});
}

void PhysicsWorld::step(float seconds) {
    dropStopped();
    if (!bodies_.empty()) {
        for (Body& body : bodies_) {
            place(*body.body, body.source->node());
            body.depth = depthOf(body.source->node());
        }
        for (Shape& shape : shapes_) {
            attach(shape);
            reshape(shape);
        }
        for (const Body& body : bodies_) drive(*body.body, *body.source);
        world_->Step(seconds, velocityIterations, positionIterations);
        // Parents first, or moving one would drag a body below it out of its own place.
        std::ranges::sort(bodies_, {}, &Body::depth);
        for (Body& body : bodies_) {
            const Node& node = body.source->node();
            // Measured within the parent, so the stride leaves out what the parent's own motion
            // adds.
            const Pose before{node.anchoredPosition(), node.rotation()};
            writeBack(*body.body, *body.source);
            body.stride = {node.anchoredPosition() - before.position, node.rotation() - before.rotation};
        }
        noteContacts();
    }
    contacts_.report();
}

PhysicsWorld::BetweenSteps::BetweenSteps() : world_(current()) {
    // With stepShare 0.25, a stride of 4 and an actual x of 10, the node is drawn at 10 - 4 * 0.75
    // = 7.
    const float back = 1 - world_.stepShare;
    for (Body& body : world_.bodies_) {
        if (!runs(body.source)) continue;
        Node& node = body.source->node();
        body.actual = {node.anchoredPosition(), node.rotation()};
        node.setAnchoredPosition(body.actual.position - body.stride.position * back);
        node.setRotation(body.actual.rotation - body.stride.rotation * back);
    }
}

PhysicsWorld::BetweenSteps::~BetweenSteps() {
    for (const Body& body : world_.bodies_) {
        if (runs(body.source))
            body.source->node().setAnchoredPosition(body.actual.position).setRotation(body.actual.rotation);
    }
}

// Shapes let go of their fixtures before a body is destroyed, because DestroyBody frees the
// fixtures on it and would leave dangling pointers here.
void PhysicsWorld::dropStopped() {
    for (Shape& shape : shapes_) {
        // The body's type is asked because an empty carrier handle could also mean a static shape.
        const bool carried = shape.body && shape.body->GetType() == b2_dynamicBody;
        if (!runs(shape.party.collider) || (carried && !runs(shape.party.carrier))) release(shape);
    }
    std::erase_if(shapes_, [](const Shape& shape) { return !runs(shape.party.collider); });
    for (const Body& body : bodies_) {
        if (!runs(body.source)) world_->DestroyBody(body.body);
    }
    std::erase_if(bodies_, [](const Body& body) { return !runs(body.source); });
}

void PhysicsWorld::release(Shape& shape) {
    if (!shape.body) return;
    for (b2Fixture* fixture : shape.fixtures) shape.body->DestroyFixture(fixture);
    if (shape.body->GetType() == b2_staticBody) world_->DestroyBody(shape.body);
    // Forgetting the corners makes reshape build the fixtures anew on the next body.
    shape = {{shape.party.collider, nullptr}};
}

void PhysicsWorld::attach(Shape& shape) {
    RigidBody* carrier = carrierOf(*shape.party.collider);
    if (carrier != shape.party.carrier.get()) release(shape);
    shape.party.carrier = carrier;
    if (carrier) {
        const auto isCarrier = [carrier](const Body& body) { return body.source.get() == carrier; };
        // A running RigidBody is expected in bodies_, which its onEnable sees to. The b2Body
        // pointer stays valid when bodies_ is sorted.
        if (!shape.body) shape.body = std::ranges::find_if(bodies_, isCarrier)->body;
        return;
    }
    const b2BodyDef standingStill;
    if (!shape.body) shape.body = world_->CreateBody(&standingStill);
    // A moved static collider takes its body along, so its corners stay the same in body space and
    // its fixtures are kept.
    place(*shape.body, shape.party.collider->node());
}

void PhysicsWorld::reshape(Shape& shape) {
    const Collider& collider = *shape.party.collider;
    corners_.clear();
    counts_.clear();
    collider.trace(corners_, counts_);
    for (Vec2& corner : corners_) {
        const Vec2 inWorld = collider.node().toWorld(corner);
        // Box2D bodies have no scale, so the nodes' scale ends up in the corners. toBox is not
        // used, so that what is not a number reaches convexPieces and yields no piece.
        corner = fromBox(shape.body->GetLocalPoint({inWorld.x, inWorld.y}));
    }
    const auto close = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < reshapeTolerance; };
    // Compared with the corners of the last rebuild, not the last step, so slow change adds up: at
    // 0.0004 a step, the third step reaches 0.0012 and rebuilds. Keeping fixtures matters because
    // destroying them ends their contacts.
    if (shape.trigger == collider.isTrigger && std::ranges::equal(corners_, shape.corners, close)) return;

    shape.corners = corners_;
    shape.trigger = collider.isTrigger;
    for (b2Fixture* fixture : shape.fixtures) shape.body->DestroyFixture(fixture);
    shape.fixtures.clear();
    const auto fix = [&shape](const b2Shape& geometry) {
        // Density stays 0, since weigh sets the mass itself.
        b2FixtureDef definition;
        definition.shape = &geometry;
        definition.friction = friction;
        definition.isSensor = shape.trigger;
        shape.fixtures.push_back(shape.body->CreateFixture(&definition));
    };
    if (const auto circle = trueCircle(collider, *shape.body)) return fix(*circle);
    for (const auto& piece : convexPieces(corners_, counts_)) fix(polygonOf(piece));
}

void PhysicsWorld::noteContacts() {
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        // The index holds only for this pass, as shapes_ may shrink before the next.
        for (b2Fixture* fixture : shapes_[i].fixtures) fixture->GetUserData().pointer = i;
    }
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        const Shape& a = shapes_[contact->GetFixtureA()->GetUserData().pointer];
        const Shape& b = shapes_[contact->GetFixtureB()->GetUserData().pointer];
        ContactBook::Contact noted{a.party, b.party, a.trigger || b.trigger};
        // Contacts with a sensor have no manifold points, so point and normal keep their defaults.
        if (contact->GetManifold()->pointCount > 0) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            noted.point = fromBox(manifold.points[0]);
            noted.normal = fromBox(manifold.normal);
        }
        contacts_.note(noted);
    }
}

} // namespace spellbough
