#pragma once

#include "engine/scene/Component.h"

namespace spellbough {

/// A coin that sits on a cell of a challenge word.
class LoactionChangleWord : public Component {
public:
    /// The cell's row and column.
    int i = 0;
    int j = 0;
    /// Its gold is in the player's record already.
    bool isPaid = false;
};

} // namespace spellbough
