#pragma once

#include "engine/scene/Component.h"

namespace spellbough {

/// The button of a cell on the pick-a-cell overlay.
class ButtonHinAnser : public Component {
public:
    /// Closes the overlay and spends a pick hint on the cell.
    void _btnShow();
};

} // namespace spellbough
