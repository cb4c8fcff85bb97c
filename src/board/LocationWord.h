#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// One letter cell of the answer grid, or its copy on the pick-a-cell overlay. Its node has an Animator.
class LocationWord : public Component {
public:
    /// Row and column.
    int i = 0;
    int j = 0;
    /// Revealed, although the cell may not show it yet.
    bool isActive = false;
    Handle<Text> txt;
    /// The face of a revealed cell and of an empty one.
    Handle<Image> imgResult;
    Handle<Image> imgBefore;
    /// An overlay cell that can be picked.
    bool isHinChoose = false;
    /// The empty face under a dark theme.
    Art imageBaclk;
    Handle<Image> imgHightLight;
    Art spriteBlack;
    Art spriteWhite;
    /// Clear until a tutorial points the cell out.
    Handle<Image> imgMark;
    /// Active on the overlay only.
    Handle<Button> pickButton;

    void play(std::string_view state);
    void markForTutorial() { imgMark->color = {}; }
    /// Picks the highlight that stands out under the theme.
    void ShowHightLight();

private:
    void onStart() override;
};

} // namespace spellbough
