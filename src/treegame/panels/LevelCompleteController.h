#pragma once

#include "treegame/panels/TimeStoppingPanel.h"

namespace spellbough {

/// The panel at the end of a tree level. It shows the stars that the win has stored.
class LevelCompleteController : public TimeStoppingPanel {
public:
    void show();
    /// Acts once. After the last level it leads to the level menu.
    void nextLevelButton();

private:
    void onStart() override { show(); }

    bool touched = false;
};

} // namespace spellbough
