#pragma once

#include "treegame/panels/LevelMenuController.h"

namespace spellbough {

/// Gives the buttons below its child "Buttons" their levels, in order. A button shows the number in its first Text
/// and the earned stars in the Image of its descendant "Stars".
class PanelController : public Component {
    void onStart() override;

    Handle<LevelMenuController> levelMenu;
};

} // namespace spellbough
