#pragma once

#include "tree/fields/TreeDirectionalWind.h"

namespace spellbough {

/// The wind of the main menu: a touch anywhere sends a gust through the tree.
class TreeDirectionalWindBehaviour : public TreeDirectionalWind {
    void onUpdate(float dt) override;
    /// Starts the next half of the gust: the blast, then the settling.
    void changevalue();
    void change(float value) { windWeight = value; }
    void complete();

    bool isRun = false;
    bool isUp = true;
};

} // namespace spellbough
