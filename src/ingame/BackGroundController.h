#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Puts the background of the cursor's page behind the menu. When it starts, it first moves the cursor to the player's
/// newest level.
class BackGroundController : public Component {
public:
    /// Adds the background of the page that the cursor is on now.
    void OpenBG();

    float SizeCamera = 5;
    /// One for each page of the game, each with a SetBackGroundFit.
    std::vector<Template> ListBackGround;

private:
    void onStart() override;
};

} // namespace spellbough
