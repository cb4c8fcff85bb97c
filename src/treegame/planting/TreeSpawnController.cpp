/*
 * Turns a finger on the ground into a tree. isMatch tests whether a touch belongs here, claim
 * builds a gesture and feeds it the finger's positions in world space, and the gesture's onSpawn
 * leads to plant. A successful planting starts the delay that isMatch checks.
 */
#include "treegame/planting/TreeSpawnController.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "treegame/RewardController.h"

namespace spellbough {

void TreeSpawnController::onStart() {
    ground = node().at("Ground");
    registerNewTouch = [this](MultipleTouchController::Touch& finger) { claim(finger); };
}

bool TreeSpawnController::isMatch(Vec2 screenPosition) {
    // The last touch time starts at minus the delay, so a touch at time 0 passes: 0 - (-1) is 1,
    // which is not below 1.
    if (!ground || !node().activeInHierarchy() || engine().time.now - lastTouchTime < touchDelay) return false;
    return ground->worldBounds().contains(Camera::main()->screenToWorld(screenPosition));
}

void TreeSpawnController::claim(MultipleTouchController::Touch& finger) {
    const Handle<TreeSpawner> gesture = instantiate(spawnerPrefab, node()).get<TreeSpawner>();
    gesture->onSpawn = [this](float x, TreeSpawner::Aim aim) { plant(x, aim); };
    const auto forward = [gesture](void (TreeSpawner::*step)(Vec2)) {
        return [gesture, step](Vec2 position) {
            // The finger's callbacks hold only a handle, so they do nothing once the gesture is
            // gone.
            if (gesture) ((*gesture).*step)(Camera::main()->screenToWorld(position));
        };
    };
    finger.onTouchStart = forward(&TreeSpawner::startDrag);
    finger.onDragging = forward(&TreeSpawner::dragging);
    finger.onTouchEnd = forward(&TreeSpawner::stopDrag);
}

void TreeSpawnController::plant(float x, TreeSpawner::Aim aim) {
    const RewardController* hub = RewardController::instance.get();
    if (!hub || hub->curentTree != TypeTree::GameTree || hub->CountRePlayCutTree <= 0) return;
    // The spot may have been closed since the finger landed, so being active is checked again
    // here.
    if (!node().activeInHierarchy()) return;
    lastTouchTime = engine().time.now;
    generator->generateTree(x, startAngleScale * aim.startAngle, loopAngleScale * aim.loopAngle);
    onPlanted.emit();
}

} // namespace spellbough
