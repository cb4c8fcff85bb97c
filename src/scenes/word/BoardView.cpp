/*
 * Builds the board across three layers and wires its parts together. The play area holds the two
 * controllers, grid, wheel and word strip; the effects layer holds the coins, their markers, the
 * combo and the pick-a-cell overlay; the popups layer holds the bonus panel and the popup queue.
 * The grid controller is given empty holders and cell templates, and no cell is created here. The
 * returned view only refers to nodes that belong to the scene.
 */
#include "scenes/word/BoardView.h"

#include "board/ListAnswerController.h"
#include "scenes/widgets/Widgets.h"
#include "scenes/word/BonusPanelLook.h"
#include "scenes/word/CellLook.h"
#include "scenes/word/StripLook.h"
#include "scenes/word/WheelLook.h"

namespace spellbough {

namespace {

using namespace widgets;

// Used for the board's grid and again for the pick overlay. Both take the same rectangle from the
// layout, so under parents of equal extent the overlay's cells line up with those on the board.
// The cell size is not set here.
Node& addGridArea(Node& parent, const WordLayout& layout) {
    Node& area = parent.addChild("grid", layout.grid.center(), layout.grid.size());
    auto& cells = area.add<GridLayout>();
    cells.spacing = Vec2(GridFit::spacing);
    cells.alignment = anchor::center;
    return area;
}

/// Returns the overlay's way out.
Button& buildPickOverlay(Node& parent, const WordLayout& layout, ListAnswerController& grid) {
    Node& overlay = layer(parent, "PanelHintChoose");
    autoplay(dimLayer(overlay), clips::fadeIn("", 0.2f));
    grid.PanelHintChoose = overlay;
    // Added after the dim layer, so that these cells stay bright above it.
    grid.TranParenAnserHint = addGridArea(overlay, layout);

    // Takes the wheel's place and is 8 units taller than it, which hides the wheel while a cell is
    // being picked. The empty title leaves out the plate.
    Node& prompt = card(overlay, "", layout.wheel, {820, WordLayout::wheelDiameter + 8});
    autoplay(prompt, clips::fadeIn("", 0.2f).y("", {{0, -40}, {0.3f, 0, Ease::OutCubic}}));
    autoplay(picture(prompt, "ui/hint_pick", {0, 180}, 170).node(), clips::pulse());
    label(prompt, "PICK A CELL", {0, 30}, 60).spaced(0.05f);
    label(prompt, "Tap an empty cell to see its letter.", {0, -52}, 40, palette::slate, 740);
    Button& exit = wideButton(prompt, "_btnExitHintChoose", "CANCEL", {0, -194}, palette::slate, {400, 120});
    // Switched off last, once the grid controller holds the overlay and its cell holder.
    overlay.setActive(false);
    return exit;
}

} // namespace

BoardView buildBoard(const WordLayers& layers, Color accent) {
    const WordLayout& layout = layers.layout;
    Node& playArea = layer(layers.board, "goUI");
    // They start in this order: the level, the grid with the stored progress, and then the swipe line.
    auto& level = playArea.add<GameController>();
    auto& grid = playArea.add<ListAnswerController>();

    grid.TranParenAnser = addGridArea(playArea, layout);
    grid.WordAnserGO = cellLook::letterCell();
    grid.WordAnserGONull = cellLook::gap();
    grid.goCoinChangleWord = cellLook::challengeCoin();
    grid.goTutChangleWord = cellLook::challengeMarker();
    // The order of additions to the effects layer is also the order of drawing: markers go over
    // coins, and the pick overlay, built last, dims them all.
    grid.ParenCoinChangleWord = layer(layers.effects, "coins");
    grid.ParenTutChangleWord = layer(layers.effects, "coinMarkers");

    // Comes before the wheel, which is handed the combo.
    ComboController& combo = buildCombo(layers.effects, layout);
    const Wheel wheel = buildWheel(playArea, layout.wheel, level, combo);
    Image& pill = buildStrip(playArea, layout.strip);
    // Has to run before the lines below that read PanelHintChoose and TranParenAnserHint, since
    // this call fills both.
    Button& exitPick = buildPickOverlay(layers.effects, layout, grid);
    Node& bonusPanel = buildBonusPanel(layers.popups, accent);
    auto& popups = layers.popups.add<PopupQueue>();
    // The level gets the same queue that watches the two panels and is returned to the scene.
    level.popups = popups;
    popups.watch(bonusPanel);
    popups.watch(grid.PanelHintChoose);

    // Designated initialisers have to keep the order in which BoardView declares its members, and
    // each member is a reference that needs a value.
    return {.goUI = playArea,
            .KeyWord = wheel.disc,
            .ParentKey = wheel.tiles,
            .WordContainer = wheel.surface,
            .WordLinked = pill,
            .PanelCombo = combo.node(),
            .PanelWordExtrac = bonusPanel,
            .PanelHintChoose = *grid.PanelHintChoose,
            .ParentHintChoose = *grid.TranParenAnserHint,
            .btnExitHintChoose = exitPick,
            .ParenTutChangleWord = *grid.ParenTutChangleWord,
            .popups = popups};
}

} // namespace spellbough
