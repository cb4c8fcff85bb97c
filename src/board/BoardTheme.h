#pragma once

#include "engine/Math.h"

namespace spellbough {

/// The colours of a page of levels, as the board uses them.
struct BoardTheme {
    /// The swipe line, selected tiles and revealed cells.
    Color ColorMain{0, 0, 0, 0};
    /// Letters in the grid and on the word strip.
    Color ColorTextResult{0, 0, 0, 0};
    /// Letters on the wheel, at rest and selected.
    Color ColorKey{0, 0, 0, 0};
    Color ColorKeyPress{0, 0, 0, 0};
    /// Empty cells. Opaque black asks for the dark art in place of a tint.
    Color ColorBgContain{0, 0, 0, 0};

    bool isDark() const { return ColorBgContain == Color{0, 0, 0, 1}; }
};

} // namespace spellbough
