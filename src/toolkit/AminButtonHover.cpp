/*
 * Shows an enlarged, opaque highlight while the pointer is over the node and hides it when the
 * pointer leaves.
 */
#include "toolkit/AminButtonHover.h"

#include "engine/ui/PointerTarget.h"

namespace spellbough {

namespace {

constexpr float highlightScale = 1.1f;

} // namespace

void AminButtonHover::onEnable() {
    // Hides it on every enabling, so a highlight left showing when the component was disabled does
    // not reappear.
    if (imasgeHover) imasgeHover->setActive(false);
}

void AminButtonHover::onStart() {
    imasgeHover->setActive(false);
    auto& target = node().ensure<PointerTarget>();
    target.entered.connect(*this, [this](const PointerEvent&) { Hover(); });
    target.exited.connect(*this, [this](const PointerEvent&) { EndHover(); });
}

void AminButtonHover::Hover() {
    imasgeHover->setActive(true).setScale(highlightScale).alpha = 1;
}

void AminButtonHover::EndHover() {
    imasgeHover->setActive(false).alpha = 0;
}

} // namespace spellbough
