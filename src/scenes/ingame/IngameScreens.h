#pragma once

#include "board/BoardLinks.h"
#include "ingame/AnimationController.h"
#include "ingame/LoadColorIngame.h"
#include "ingame/UIGamePlayController.h"
#include "scenes/word/BoardView.h"

namespace spellbough {

/// Adds the page's theme and the canvas fit. Call it before the board is built, which reads both.
LoadColorIngame& buildPageTheme(Node& root, const WordLayers& layers);

/// Builds all that surrounds the board, and connects it to the board's links.
UIGamePlayController& buildIngameScreens(const WordLayers& layers, const BoardView& board, BoardLinks& links,
                                         LoadColorIngame& theme);

/// What the builders of the single screens work with.
struct IngameParts {
    const WordLayers& layers;
    const BoardView& board;
    UIGamePlayController& display;
    AnimationController& controls;
    /// The page's main colour.
    Color accent;
};

void buildLevelComplete(const IngameParts& parts);
void buildHeadsUpDisplay(const IngameParts& parts);
void buildTutorials(const IngameParts& parts);
void buildOneTimePopups(const IngameParts& parts);

} // namespace spellbough
