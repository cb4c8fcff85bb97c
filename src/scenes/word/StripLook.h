#pragma once

#include "board/ComboController.h"
#include "engine/render/Image.h"
#include "scenes/word/WordLayout.h"

namespace spellbough {

/// Adds the word strip and the holder of its flying letters, and returns the strip's pill.
Image& buildStrip(Node& playArea, Vec2 position);

/// Adds the combo panel, closed: the streak beside the strip, and the praise where the strip has just been.
ComboController& buildCombo(Node& parent, const WordLayout& layout);

} // namespace spellbough
