#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// At the standard size of the camera.
constexpr float canvasUnitsPerWorldUnit = 192;

/// What is drawn over what in the tree scene. The tree itself is at 0.
namespace treeOrder {
constexpr int sky = -10;
/// In front of the tree, so that the trunk's foot and whatever falls go behind it.
constexpr int ground = 2;
constexpr int gifts = 3;
constexpr int display = 10;
constexpr int flyingCoin = 11;
constexpr int popups = 12;
} // namespace treeOrder

/// Adds the landscape art/scenery/`scenery`.svg and its ground, whose crest is at the parent's position. Both cover
/// the main camera's view wherever it goes.
void buildScenery(Node& parent, const std::string& scenery);

} // namespace spellbough
