/*
 * Carries a leaf along with its tile until it withers or is cut, then detaches it through letGo.
 * After that the node goes on without this component, either falling as a physics body or waiting
 * to be replaced by a particle.
 */
#include "tree/foliage/TreeLeaf.h"

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "tree/Bough.h"
#include "tree/foliage/ObjectGroundDestroyer.h"
#include "tree/foliage/WitherLeafParticleController.h"
#include "tree/genome/Draw.h"

namespace spellbough {

TreeLeaf& TreeLeaf::clone(const Template& recipe, Node& parent) {
    return *Handle<TreeLeaf>(instantiate(recipe, parent).get<TreeLeaf>());
}

void TreeLeaf::onStart() {
    maximumBoughHeight = draw(randomMaximumBoughHeight);
}

void TreeLeaf::UpdateTime(float /*deltaTime*/) {
    if (boughTile && boughTile->parentBough->BoughHeight >= maximumBoughHeight) toxicWithered();
}

void TreeLeaf::UpdatePosition() {
    const BoughTile* tile = boughTile.get();
    if (!tile || withered) return;
    // Tile and leaf angles run clockwise, while the node's rotation runs the other way, hence the
    // minus.
    node().setWorldPosition(tile->attachmentPoint(yv, xu)).setWorldRotation(-(tile->lossyAngle() + angle));
}

void TreeLeaf::toxicWithered() {
    if (withered) return;
    node().ensure<Animator>().setBool("withered", true);
    letGo();
    node().add<RigidBody>();
    node().add<ObjectGroundDestroyer>();
}

void TreeLeaf::freezed() {
    node().ensure<Animator>().setBool("freezed", true);
}

void TreeLeaf::leafFall(float duration, bool end) {
    if (withered) return;
    letGo();
    if (!witherParticlePrefab) return;
    WitherLeafParticleController::getWitherParticle(witherParticlePrefab).emit(node().worldPosition(), end, duration);
    // Both use the same delay, so the leaf stays in view until its particle takes over.
    node().destroy(duration);
}

void TreeLeaf::letGo() {
    withered = true;
    // This changes the tile's list, so a caller that goes through the leaves must loop over a copy
    // or a list taken out beforehand.
    if (boughTile) std::erase(boughTile->leafs, Handle<TreeLeaf>(this));
    std::exchange(onLeafWithered, {}).emit();
    destroy();
}

} // namespace spellbough
