#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Where everything of the word scene goes on a canvas of a given size. Positions are from the canvas's centre.
struct WordLayout {
    static constexpr float wheelDiameter = 636;
    static constexpr float topButtonSize = 100;
    static constexpr float sideButtonSize = 120;

    explicit WordLayout(Vec2 canvasSize);

    Vec2 size;
    /// A square that the grid is centred in.
    Rect grid;
    Vec2 strip;
    Vec2 wheel;

    // The first row. `gold` is the middle of a counter 260 wide.
    Vec2 back, settings, caption, gold;
    // The second row.
    Vec2 knowledge, dictionary;
    // Left of the wheel, from the top.
    Vec2 video, shuffle, piggy, jar;
    // Right of the wheel, from the top, each with room for a price tag below.
    Vec2 hintRandom, hintPick, hintGreat;
};

/// The word scene's canvas and its layers, from back to front. Each layer fills the canvas.
struct WordLayers {
    explicit WordLayers(Node& root);

    Node& canvas;
    WordLayout layout;
    /// Holds the play area, except while the first tutorial has borrowed it.
    Node& board;
    Node& display;
    /// Letters and coins in flight, the praise and the pick-a-cell overlay.
    Node& effects;
    Node& popups;
};

} // namespace spellbough
