#pragma once

#include "engine/render/Image.h"

namespace spellbough {

/// The start-up screen: fills a bar while the menu loads, and sends a new player straight to the first level.
class LoadingController final : public Component {
public:
    /// How far the marker travels, in canvas units, centred on its parent.
    static constexpr float barLength = 700;

    Handle<Image> imLoading;    ///< The bar's fill.
    Handle<Node> imLoadingTran; ///< The marker that rides along it.

private:
    void onStart() override;
    Sequence Loading();
    void showProgress(float progress);
};

} // namespace spellbough
