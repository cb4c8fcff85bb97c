/*
 * Raises the bottom edge of a rectangle by the banner's height, converted from points to pixels
 * and then to canvas units. Both components do this once, in onStart.
 */
#include "core/BannerRoom.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace spellbough {
namespace {

/// Banners are measured in points, of which there are 160 to the inch.
constexpr float pointsPerInch = 160;

float bannerHeightOnCanvas(const Node& node) {
    const Canvas* canvas = node.getInParents<Canvas>();
    const float screenHeight = engine().screenSize().y;
    // Scales pixels to canvas units: 200 px on a 2400 px screen are 160 units of a 1920-unit
    // canvas. Without a canvas no room is kept.
    return canvas ? canvas->node().size().y * bannerHeightInPixels(screenHeight, screenDpi) / screenHeight : 0;
}

Vec2 lowerOffset(const Node& node) {
    return node.anchoredPosition() - node.sizeDelta() * node.pivot();
}

void setBottomOffset(Node& node, float bottom) {
    const Vec2 lower = lowerOffset(node);
    // The upper corner is passed back unchanged, so the rectangle is resized and not moved.
    node.setOffsets({lower.x, bottom}, lower + node.sizeDelta());
}

} // namespace

float bannerHeightInPixels(float screenHeight, float dpi) {
    const float screenPoints = screenHeight / dpi * pointsPerInch;
    // Both limits are inclusive. 1280 px at 320 dpi are 640 points, which gives 50 points or 100
    // px.
    const float bannerPoints = screenPoints <= 400 ? 32.f : screenPoints <= 720 ? 50.f : 80.f;
    return bannerPoints * dpi / pointsPerInch;
}

void RectTransformResizeByAds::onStart() {
    setBottomOffset(node(), bannerHeightOnCanvas(node()));
}

void SetParenResultForBanner::onStart() {
    setBottomOffset(node(), lowerOffset(node()).y + bannerHeightOnCanvas(node()));
}

} // namespace spellbough
