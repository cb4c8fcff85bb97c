/*
 * Runs a flower's life from bloom to withering. UpdateTime feeds a countdown that light resets and
 * darkness runs down, and its end calls toxicWithered, the same path that poison takes. The tree
 * hears of the flower once when it opens and once when it is lost.
 */
#include "tree/foliage/FlowerLightAbsorbe.h"

#include "engine/anim/Animator.h"
#include "tree/TreeEvents.h"
#include "tree/foliage/WitheringFlower.h"

namespace spellbough {

void FlowerLightAbsorbe::onStart() {
    // Cut off or frozen in the very frame it opened: reporting it now would light a star that never goes out.
    if (removed) return;
    node().ensure<Animator>().setBool("flowering", true);
    outLightTime = FloatCountTo(liveTimeWithoutLight, 0);
    // Set after the assignment above, which replaces the whole counter.
    outLightTime.onValueReached = [this] { toxicWithered(); };
    treeEvents().addFlower.emit(*this);
}

void FlowerLightAbsorbe::UpdateTime(float /*deltaTime*/, float deltaRealTime, bool inLight) {
    if (inLight) {
        outLightTime.reset();
    } else {
        // Counts in real time, so a change of game speed doesn't alter how long the flower lasts.
        outLightTime.setCurrentValue(outLightTime.currentValue() - deltaRealTime);
    }
}

void FlowerLightAbsorbe::UpdatePosition(Vec2 position, float lossyAngle) {
    node().setWorldPosition(position).setWorldRotation(-lossyAngle);
}

void FlowerLightAbsorbe::freezed() {
    node().ensure<Animator>().setBool("freezed", true);
    remove();
}

void FlowerLightAbsorbe::toxicWithered() {
    if (std::exchange(withering_, true)) return;
    remove();
    node().child(0).setActive(false);
    // A frozen flower sheds no petals and counts as withered at once.
    if (node().ensure<Animator>().getBool("freezed")) {
        invokeWithered();
        return;
    }
    const Handle<WitheringFlower> petals = node().findFirst<WitheringFlower>(Node::Search::All);
    petals->onFullyWithered.connect(*this, [this] {
        node().destroy();
        invokeWithered();
    });
    petals->node().setActive(true);
}

void FlowerLightAbsorbe::remove() {
    // Freezing, withering and destruction all come through here, and the flag lets just the first
    // one report.
    if (!std::exchange(removed, true)) treeEvents().removeFlower.emit(*this);
}

} // namespace spellbough
