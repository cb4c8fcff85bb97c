#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "scenes/word/WordLayout.h"
#include "toolkit/PopupQueue.h"

namespace spellbough {

/// The pieces of the board that the screens around it take hold of.
struct BoardView {
    /// Grid, word strip, wheel and swipe line. It fills the canvas, and the first tutorial lifts it over its shade.
    Node& goUI;
    /// The wheel's disc and the holder of its tiles. Each has an Animator with "Show" and "Hide".
    Node& KeyWord;
    Node& ParentKey;
    /// For the theme to colour: the wheel's disc and the word strip's pill.
    Image& WordContainer;
    Image& WordLinked;
    /// Carries ComboController.
    Node& PanelCombo;
    /// Carries ExtraController.
    Node& PanelWordExtrac;
    /// The pick-a-cell overlay, the holder of its cells, and its way out, which still needs its handler.
    Node& PanelHintChoose;
    Node& ParentHintChoose;
    Button& btnExitHintChoose;
    /// Holds the rings that point out the challenge coins. It fills the canvas and may be moved over a popup's shade.
    Node& ParenTutChangleWord;
    /// The scene's popups take their turns here, and swiping waits for them. It already watches the bonus panel and
    /// the pick overlay.
    PopupQueue& popups;
};

/// Builds the board and wires its components to one another. `accent` is the page's main colour.
BoardView buildBoard(const WordLayers& layers, Color accent);

} // namespace spellbough
