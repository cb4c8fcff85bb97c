/*
 * Turns a tile in two ways: light and sway orders change `angle` for good, while wind swings
 * `offsetAngle` through `velocity` against a spring. The methods write only these local values,
 * and the world angle and position follow at the next CalculateLossyPosition. Light is therefore
 * judged from where the tile was last placed. Gusts are made at a bough's first tile, and the
 * tiles above inherit its swing.
 */
#include "toolkit/FuncMath.h"
#include "tree/Bough.h"
#include "tree/genome/Draw.h"

namespace spellbough {

namespace {

/// Takes `step` off `remaining`, but never past zero, and returns how much was taken.
float takeStep(float& remaining, float step) {
    // With 3 remaining, a step of 1 leaves 2 and returns 1, while a step of 5 leaves 0 and returns
    // 3. The sum of the steps thus equals the starting amount, whatever the frame lengths.
    if (FuncMath::isBeetween(0, remaining - step, remaining)) return std::exchange(remaining, 0);
    remaining -= step;
    return step;
}

} // namespace

void BoughTile::easeDeviation(float deltaRealTime) {
    // The step is a share of what is left, so the turn slows toward its end. What leaves
    // deviationAngle goes into `angle`.
    angle +=
        takeStep(deviationAngle, deviationAngle * deltaRealTime * parentBough->property.growthParameter.deviationSpeed);
}

float BoughTile::angleFacing(Vec2 light) const {
    // Subtracting the tile's own turn from its world angle leaves the inherited part. With a world
    // angle of 50, of which 20 is its own, it inherits 30, so facing a source at 10 takes an own
    // angle of -20.
    return angle + offsetAngle + FuncMath::VectorToUpAngle(-light) - lossyAngle_;
}

void BoughTile::tileFocusToLight(Lights lights) {
    const GrowthLightParameter& light = parentBough->property.growthParameter.lightParameter;
    tileFocusToLight(light.rootSpawnAngleRatio, index == 0 ? light.rootAngleClamp : light.tileAngleClamp, lights);
}

void BoughTile::tileFocusToLight(float ratio, Vec2 angleClamp, Lights lights) {
    const Vec2 light = TreeLight::lightsAffectToPoint(lossyPosition_, lights);
    if (light == Vec2(0)) return;
    const float weight = glm::length(light) * ratio * parentBough->property.growthVariables.tileAngleScale;
    // Replaces any turn still to be made and leaves `angle` alone; easeDeviation carries it out
    // over later frames.
    deviationAngle = GrowthLightParameter::getRotateAngle(angle + offsetAngle, angleFacing(light), weight, angleClamp);
}

void BoughTile::tileRotateToLight(float deltaRealTime, float speed, Lights lights) {
    if (speed == 0) return;
    const BoughProperty& property = parentBough->property;
    const GrowthLightParameter& light = property.growthParameter.lightParameter;
    // Only the clamp of the upper tiles is scaled; the first tile uses rootAngleClamp as it
    // stands.
    const Vec2 clamp =
        index == 0 ? light.rootAngleClamp : light.tileAngleClamp * property.growthVariables.tileAngleScale;
    tileRotateToLight(deltaRealTime, speed, clamp, light.useSmoothDamp, lights);
}

void BoughTile::tileRotateToLight(float deltaRealTime, float speed, Vec2 angleClamp, bool useSmoothDamp,
                                  Lights lights) {
    const Vec2 light = TreeLight::lightsAffectToPoint(lossyPosition_, lights);
    if (light == Vec2(0)) return;
    const float turn = GrowthLightParameter::getRotateAngle(angle + offsetAngle, angleFacing(light), 1, angleClamp);
    const float pull = glm::length(light) * speed;
    angle += useSmoothDamp ? turn * std::min(pull, 1.f)
                           : std::copysign(std::min(pull * deltaRealTime, std::abs(turn)), turn);
}

void BoughTile::windAffectToTile(float deltaRealTime, Winds winds) {
    const WindParameter& wind = parentBough->property.growthParameter.windParameter;
    const float torque = windAffectToTile(winds);
    const float spring = getTileAttractForce();
    velocity += std::clamp(torque + spring * offsetAngle, -wind.maximumForce, wind.maximumForce) * deltaRealTime;
    // The floor of 0 matters in long frames: a drag of 4 over 0.5 seconds would give -1 and
    // reverse the swing instead of stopping it.
    velocity *= std::max(1 - wind.linearDrag * deltaRealTime, 0.f);
    offsetAngle += velocity * deltaRealTime;
    if (index == 0) updateGusts(deltaRealTime, torque, spring);
}

float BoughTile::windAffectToTile(Winds winds) const {
    // Only the part of the wind that blows across the tile turns it.
    const Vec2 push = TreeWind::windsAffectToPoint(pointAt(0.5f), winds);
    // The normal points right, so a push to the right is positive and turns the tile clockwise.
    // Wind along the tile gives 0.
    return glm::dot(push, normal()) * parentBough->property.growthVariables.tileAngleScale;
}

float BoughTile::getTileAttractForce() {
    if (updateAttract) {
        const BoughProperty& property = parentBough->property;
        const float maturity = parentBough->time / property.growthVariables.expectedDuration;
        // A resting tree with young tips would otherwise work out the same stiffness every frame.
        if (maturity != attractMaturity_) {
            windAttract = property.growthParameter.windParameter.getAttract(*this, std::min(maturity, 1.f));
        }
        attractMaturity_ = maturity;
        // Once growth has passed its expected duration, the stiffness for maturity 1 has just been
        // stored and is kept from then on. At 10.2 of 10 seconds, maturity is 1.02, so this is the
        // last calculation.
        updateAttract = maturity <= 1;
    }
    return -windAttract;
}

void BoughTile::updateGusts(float deltaRealTime, float torque, float spring) {
    const WindParameter& wind = parentBough->property.growthParameter.windParameter;
    if (!swayOrder) swayOrder = WindSwayOrder{draw(wind.swayPeriod), draw(wind.swayWeightScale)};
    swayOrder->time -= deltaRealTime;
    if (swayOrder->time < 0) {
        const float wanted =
            -(torque * swayOrder->velocity * parentBough->renderTileYV) / (spring * parentBough->BoughHeight);
        // Zero divided by zero, as with no wind on a bough without height, gives NaN, which clamp
        // would let through and which would then stay in the velocity. An infinite result is held
        // to the maximum.
        const float gust =
            std::isnan(wanted) ? 0 : std::clamp(wanted, -wind.maximumSwayVelocity, wind.maximumSwayVelocity);
        // The drawn value acts as a duration in seconds: a gust of 6 with a draw of 3 is handed
        // over at 2 a second.
        if (gust != 0) addVelocitys.push_back({gust, gust / draw(wind.swayVelocityPerSecond)});
        swayOrder.reset();
    }
    for (WindVelocity& impulse : addVelocitys) impulse.addVelocity(*this, deltaRealTime);
    // The exact comparison works because takeStep sets a used-up gust to exactly 0.
    std::erase_if(addVelocitys, [](const WindVelocity& impulse) { return impulse.velocity == 0; });
}

void BoughTile::WindVelocity::addVelocity(BoughTile& tile, float seconds) {
    tile.velocity += takeStep(velocity, addPerSecond * seconds);
}

void BoughTile::UpdateSwaying(float deltaTime) {
    const float age = parentBough->time;
    for (BoughTileSwayingOrder& order : swayOrders) {
        if (age < order.startTime) continue;
        // The angle moves at the old speed before the speed changes: speed 2, accelerator -1 and a
        // step of 0.5 add 1 degree and leave 1.5.
        angle += order.speed * deltaTime;
        order.speed += order.accelerator * deltaTime;
    }
    // Expired orders go after the step, so one whose end falls within this frame still acts for
    // the whole of it.
    std::erase_if(swayOrders, [age](const BoughTileSwayingOrder& order) { return age >= order.endTime; });
}

} // namespace spellbough
