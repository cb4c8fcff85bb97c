/*
 * Turns the pull of a finger into an aim, shows it through the guide while the finger moves, and
 * at the release passes it to onSpawn and lets guide and node go. startDrag has to come first,
 * because the pull is measured from the point it stores.
 */
#include "treegame/planting/TreeSpawner.h"

#include "toolkit/FuncMath.h"

namespace spellbough {

void TreeSpawner::startDrag(Vec2 worldPosition) {
    startPosition = worldPosition;
    centerPoint = node().toWorld({node().toLocal(worldPosition).x, 0});
}

TreeSpawner::Aim TreeSpawner::getValues(Vec2 pull) const {
    const float angle = std::clamp(FuncMath::FromToAngleClockwise(up(), pull), -maxAngle, maxAngle);
    // Equal limits would divide by zero, so any pull then has full strength.
    const float strength =
        clampMin == clampMax ? 1 : std::clamp((glm::length(pull) - clampMin) / (clampMax - clampMin), 0.f, 1.f);
    const float lean = maxAngle == 0 ? 0 : angle / maxAngle;
    return {angle * glm::mix(clampMinScale, clampMaxScale, strength), strength * curveAngle * lean,
            glm::mix(straightGuideLength, curveGuideLength, strength)};
}

void TreeSpawner::updateValue(Aim aim) {
    guide->UpdateGuide(centerPoint, aim.startAngle, aim.loopAngle, aim.length, up(), guide->swaySpeed);
}

void TreeSpawner::release(Vec2 pull) {
    if (onSpawn) onSpawn(node().toLocal(centerPoint).x / node().worldScale().x, getValues(pull));
    guide->hide();
    node().destroy(guide->hideSpeed);
}

} // namespace spellbough
