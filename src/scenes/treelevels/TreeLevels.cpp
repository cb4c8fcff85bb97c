/*
 * Registers the level menu scene and the templates that go with it: the levels, the two shops and
 * the coloured circles used in transitions.
 */
#include "scenes/treelevels/TreeLevels.h"

#include "scenes/treelevels/LevelPanels.h"
#include "scenes/widgets/Widgets.h"
#include "treegame/panels/LevelMenuController.h"
#include "treegame/transitions/AddCircleScaleAnimation.h"
#include "treegame/transitions/CircleScaleToCamera.h"
#include "treegame/transitions/SceneSwitch.h"

namespace spellbough {

namespace {

using CircleType = AddCircleScaleAnimation::CircleType;

// The name comes from AddCircleScaleAnimation itself, so both sides agree on it. The colour is
// captured by value because the builder runs after this call has returned.
Template circleTemplate(CircleType type, Color color) {
    return {AddCircleScaleAnimation::templateName(type), [color](Node& root) {
                root.sortingOrder = transitionOrder;
                widgets::disc(root, "circle", {0, 0}, {100, 100}, color);
                root.add<CircleScaleToCamera>();
            }};
}

} // namespace

void addTreeLevels(SceneLoader& scenes) {
    scenes.add(SceneSwitch::levelMenuScene, levelMenuScene());
    // maxLevel is a count, so the last ID is maxLevel - 1 and its template is "GameLevel_"
    // followed by maxLevel.
    for (int id = 0; id < LevelMenuController::maxLevel; ++id) scenes.addTemplate(levelTemplate(id));
    scenes.addTemplate(coinShopTemplate());
    scenes.addTemplate(seedShopTemplate());
    // BLACK is painted in the menu's night sky colour.
    scenes.addTemplate(circleTemplate(CircleType::BLACK, transitionColor));
    scenes.addTemplate(circleTemplate(CircleType::RED, widgets::palette::coral));
    scenes.addTemplate(circleTemplate(CircleType::YELLOW, widgets::palette::gold));
}

} // namespace spellbough
