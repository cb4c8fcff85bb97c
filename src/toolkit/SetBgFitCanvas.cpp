/*
 * Picks a size for the node from the screen's shape at start, and leaves the node alone when there
 * is nothing to change.
 */
#include "toolkit/SetBgFitCanvas.h"

#include "engine/Engine.h"

namespace spellbough {

std::optional<Vec2> SetBgFitCanvas::sizeFor(Vec2 screen) {
    constexpr float referenceAspect = referenceScreen.x / referenceScreen.y;
    const float aspect = screen.x / screen.y;
    if (aspect == referenceAspect) return {};
    if (aspect > referenceAspect) return referenceScreen;
    // A narrower screen decides by its height, first reduced to the reference width: at twice that
    // width the height is halved. The width then follows from the height, so the image keeps its
    // shape and overhangs the sides.
    const float height = screen.x <= referenceScreen.x ? screen.y : screen.y * referenceScreen.x / screen.x;
    return Vec2(height * referenceAspect, height);
}

void SetBgFitCanvas::onStart() {
    imageBg = node().get<Image>();
    if (const auto size = sizeFor(engine().screenSize())) node().setSizeDelta(*size);
}

} // namespace spellbough
