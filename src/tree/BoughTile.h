#pragma once

#include "tree/fields/TotalLightController.h"
#include "tree/genome/BoughProperty.h"

namespace spellbough {

class Bough;
class BoughTile;
class Tree;
class TreeLeaf;

/// A child bough and the point of its parent's tile from which it grows.
struct Scion {
    BoughTile* parentTile = nullptr;
    std::unique_ptr<Bough> bough;
    float yv = 0;
};

/// One straight segment of a bough, with everything that hangs on it. It widens, bends toward light and swings in
/// the wind, and its turn carries along every tile above it.
///
/// Angles are degrees clockwise from up. `yv` runs from 0 at a tile's start to 1 at its end, and `xu` is a sideways
/// offset in radii, positive to the right. `deltaTime` is growth time and `deltaRealTime` is frame time.
/// Outside the tree, hold a tile by a Handle: a cut or the tree's removal destroys it.
class BoughTile final : public Object {
public:
    using Filter = std::function<bool(const BoughTile&)>;

    BoughTile();
    ~BoughTile() override;

    /// "Lossy" values are those in the world.
    Vec2 lossyPosition() const { return lossyPosition_; }
    Vec2 lossyEndPosition() const { return lossyEndPosition_; }
    float lossyAngle() const { return lossyAngle_; }
    /// Of unit length, toward the right edge. A tile has one even while it has no length.
    Vec2 normal() const { return {heading_.y, -heading_.x}; }
    Vec2 pointAt(float yv) const { return lossyPosition_ + (lossyEndPosition_ - lossyPosition_) * yv; }
    /// Where a leaf or flower sits.
    Vec2 attachmentPoint(float yv, float xu) const;
    Color currentColor() const { return currentColor_; }
    void setCurrentColor(Color color);
    void fadeTo(Color color, float seconds);

    void UpdateGrowth(float deltaTime);
    void updateWidth(float deltaTime);
    /// Widens at full speed, whatever the bough's age.
    void forceUpdateWidth(float deltaTime);
    void Update(float deltaTime, float deltaRealTime, const TreeFields& fields);
    void UpdateColor(float deltaRealTime);
    void UpdateChilds(float deltaTime, float deltaRealTime, const TreeFields& fields);
    /// Follows the tile below, then reports to the camera markers and the reward hub.
    void CalculateLossyPosition();

    // Bending and wind

    void tileFocusToLight(Lights lights);
    void tileFocusToLight(float ratio, Vec2 angleClamp, Lights lights);
    void tileRotateToLight(float deltaRealTime, float speed, Lights lights);
    void tileRotateToLight(float deltaRealTime, float speed, Vec2 angleClamp, bool useSmoothDamp, Lights lights);
    void windAffectToTile(float deltaRealTime, Winds winds);
    /// The wind's torque.
    float windAffectToTile(Winds winds) const;
    float getTileAttractForce();
    void UpdateSwaying(float deltaTime);

    // Child boughs, leaves and flowers

    void UpdateScion();
    Scion& addScion(const GenerateScionOrder& order);
    void UpdateLeafOrders();
    void addLeaf(const GenerateLeafOrder& order);
    void UpdateLeafsTime(float deltaTime);
    void UpdateLeafsPosition();
    void UpdateLightAbsorbOrders(float deltaRealTime, Lights lights);
    LightAbsorber& addLighAbsorber(GenerateLightAbsorbOrder& order);
    void UpdateLightAbsorbTime(float deltaTime, float deltaRealTime, Lights lights);
    void UpdateLightAbsorbPosition();

    // Queries. "All" takes in the child boughs.

    void calculateMass(float bottomYV = 0, float topYV = 1);
    void calculateMassAll(float bottomYV = 0, float topYV = 1);
    float getMassAll() const;
    /// Adds this tile if the segment crosses it below `yv`, then the crossed tiles of its child boughs.
    void intersecTile(Vec2 p1, Vec2 p2, float yv, std::vector<BoughTile*>& slicables);
    void getBoughTiles(const Filter& predicate, std::vector<BoughTile*>& tiles);
    std::vector<BoughTile*> nearbyTiles() const;

    Bough* parentBough = nullptr;
    int index = 0;
    /// The turn from the tile below, the wind's addition to it, and a turn toward light that is still to be made.
    float angle = 0;
    float offsetAngle = 0;
    float deviationAngle = 0;
    /// Of `offsetAngle`, in degrees a second.
    float velocity = 0;
    float height = 0;
    float mass = 0;
    float rotateToLightSpeed = 0;
    Color toColor;
    float colorToTime = 0;
    bool isLastTile = false;
    /// Some place on the tile may still flower.
    bool lightAbsorbOrdering = false;
    /// Has started to sprout.
    bool tileAvailable = false;
    /// Has not been cut away.
    bool tileAlive = true;
    bool freeze = false;
    bool toxic = false;
    /// Evenly spaced from the tile's start. Only a bough's last tile has a sample at its end.
    std::vector<float> radius;
    std::vector<std::unique_ptr<Scion>> scions;
    std::vector<Handle<TreeLeaf>> leafs;
    std::vector<GenerateLightAbsorbOrder> lightAbsorbOrders;
    std::vector<BoughTileSwayingOrder> swayOrders;
    std::vector<GenerateScionOrder> scionOrders;
    std::vector<GenerateLeafOrder> leafOrders;

private:
    friend class Bough;

    /// The countdown to the next gust, and its weight.
    struct WindSwayOrder {
        float time;
        float velocity;
    };
    /// Angular speed that a gust has yet to hand to the tile.
    struct WindVelocity {
        float velocity;
        float addPerSecond;

        void addVelocity(BoughTile& tile, float seconds);
    };

    void joinBough(Bough& bough, int place);
    void report() const;
    void easeDeviation(float deltaRealTime);
    /// The angle of its own at which the tile would face the source of `light`.
    float angleFacing(Vec2 light) const;
    void updateGusts(float deltaRealTime, float torque, float spring);
    bool isDue(float time, bool waitForTile) const;
    bool isLit(const GenerateLightAbsorbOrder& order, Lights lights) const;

    Vec2 lossyPosition_{0};
    Vec2 lossyEndPosition_{0};
    Vec2 heading_{0, 1};
    float lossyAngle_ = 0;
    Color currentColor_;
    float windAttract = 0;
    float attractMaturity_ = -1;
    bool updateAttract = true;
    std::optional<WindSwayOrder> swayOrder;
    std::vector<WindVelocity> addVelocitys;
    std::vector<float> originWidthSpeed;
    std::vector<GrowthVariables::Steps> widthSpeed;
};

} // namespace spellbough
