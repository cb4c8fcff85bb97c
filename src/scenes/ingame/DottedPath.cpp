/*
 * Draws dots along the two legs between three tiles, measuring the tiles' current places on each
 * activation and replacing the dots laid before.
 */
#include "scenes/ingame/DottedPath.h"

#include "board/GameController.h"
#include "board/WordController.h"
#include "scenes/widgets/Basics.h"

namespace spellbough {

namespace {

constexpr float dotSize = 22;
constexpr float dotSpacing = 40;
/// Left clear around a tile's centre, so that its letter stays readable.
constexpr float letterRadius = 88;

} // namespace

void DottedPath::onEnable() {
    node().destroyChildren();
    addDots(tilePosition(tiles[0]), tilePosition(tiles[1]));
    addDots(tilePosition(tiles[1]), tilePosition(tiles[2]));
}

Vec2 DottedPath::tilePosition(int index) const {
    return node().toLocal(GameController::instance->ListKeyWord.at(index)->node().worldPosition());
}

void DottedPath::addDots(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // With tiles 400 apart, dots lie at 88, 128 and so on to 288. Tiles 165 apart or closer get
    // none, so the division never meets a length of 0.
    for (float along = letterRadius; along < length - letterRadius + dotSize / 2; along += dotSpacing)
        widgets::disc(node(), "dot", glm::mix(from, to, along / length), Vec2(dotSize), color);
}

} // namespace spellbough
