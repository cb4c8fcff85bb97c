#pragma once

#include "engine/scene/Component.h"

// Two ways of keeping the bottom of a canvas free for an advertising service's banner.
namespace spellbough {

/// The height in pixels of the standard banner on such a screen.
float bannerHeightInPixels(float screenHeight, float dpi);

/// Sets its rectangle's bottom offset to the banner's height.
class RectTransformResizeByAds final : public Component {
    void onStart() override;
};

/// Adds the banner's height to its rectangle's bottom offset.
class SetParenResultForBanner final : public Component {
    void onStart() override;
};

} // namespace spellbough
