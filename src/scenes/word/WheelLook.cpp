/*
 * Builds the letter wheel as three siblings in the play area: the disc, the layer for swipe lines
 * and the holder of the tiles. The order in which they are added puts the lines between disc and
 * letters. No tile is made here; the level controller receives the holder and a template for them.
 * Disc and holder have separate animators, so a caller that shows or hides the wheel must play
 * both.
 */
#include "scenes/word/WheelLook.h"

#include "board/BoardGeometry.h"
#include "board/LineCreator.h"
#include "board/LineDrawer.h"
#include "scenes/widgets/Widgets.h"
#include "scenes/word/WordLayout.h"

namespace spellbough {

namespace {

using namespace widgets;

void buildTile(Node& node) {
    auto& tile = node.add<WordController>();
    tile.selection = disc(node, "selection", {0, 0}, Vec2(tileDiscDiameter), palette::coral);
    autoplay(tile.selection->node(), Clip().scale("", {{0, 0.5f}, {0.18f, 1, Ease::OutBack}}));
    tile.selection->node().setActive(false);
    tile.text = label(node, "", {0, 0}, 112);
}

Template swipeLine(Handle<ComboController> combo) {
    // The handle is captured by value because the template is filled in after this function has
    // returned.
    return {"Line", [combo](Node& node) {
                auto& drawer = node.setAnchor(anchor::bottomLeft).add<LineDrawer>();
                drawer.combo = combo;
                drawer.line = node.add<Polyline>();
                drawer.line->width = 22;
            }};
}

/// The wheel waits for the rest of the display before it comes in.
void addEntrance(Node& node, Clip show, Clip hide) {
    auto& animator = node.add<Animator>();
    // Alpha is held at 0 for 0.125 s before "Show" follows. Being the default state, this delays
    // the entrance without any call.
    animator.add("Unseen", Clip().alpha("", {{0, 0}, {0.125f, 0}}).then("Show"));
    animator.add("Show", std::move(show)).add("Hide", std::move(hide));
    animator.defaultState = "Unseen";
}

} // namespace

Wheel buildWheel(Node& playArea, Vec2 position, GameController& level, ComboController& combo) {
    const Vec2 size(WordLayout::wheelDiameter);
    Node& plate = playArea.addChild("KeyWord", position, size);
    plate.add<PointerTarget>();
    Image& surface = disc(plate, "surface", {0, 0}, size, palette::cream);
    surface.node().alpha = 0.95f;
    addEntrance(plate, clips::popIn(), clips::popOut());

    // Between the disc and the letters.
    auto& creator = layer(playArea, "LineCreator").add<LineCreator>();
    creator.line = swipeLine(combo);
    creator.wheel = plate;

    Node& tiles = playArea.addChild("ParentKey", position);
    // Only the letters turn: from 70 to 0 on the way in and on to -70 on the way out, so both
    // turns run the same way.
    addEntrance(tiles, clips::popIn().rotation("", {{0, 70}, {0.35f, 0, Ease::OutCubic}}),
                clips::popOut().rotation("", {{0, 0}, {0.28f, -70, Ease::InQuad}}));
    level.ParentKeyWord = tiles;
    level.tile = {"Tile", buildTile};
    return {plate, tiles, surface};
}

} // namespace spellbough
