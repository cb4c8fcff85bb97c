#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Button.h"

#include <array>

namespace spellbough {

/// Takes a main screen apart piece by piece, and brings a level panel in after it.
class ScaleGO : public Component {
public:
    Handle<Image> blockRayImg;
    Handle<Node> mainPanel;
    Handle<Button> BtnPlay;
    /// The one that grows away, the two that leave to the left and the right, and the one that goes dark.
    std::array<Handle<Image>, 4> mainImages;
    Handle<Node> levelPanel;
    Handle<Image> levelBg;

    /// Starts over if it is under way, and calls off a level panel that is still to open.
    void CloseMain();
    /// `delay` is in real time.
    void OpenListLevel(float delay);
    /// The way back has no animation.
    void OpenMain(float /*delay*/) {}
    void CloseListLevel() {}

private:
    Sequence closeMain();
    Sequence openLevels(float delay);
};

} // namespace spellbough
