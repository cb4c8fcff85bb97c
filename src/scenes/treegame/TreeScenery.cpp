#include "scenes/treegame/TreeScenery.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

/// Of the ground's picture, a little below its crest so that a trunk is sunk into it.
constexpr Vec2 groundPivot{0.5f, 0.94f};

/// Scales the ground as the camera draws back: less than the tree shrinks, but always enough to fill the view.
class GroundFit : public Component {
public:
    void onStart() override { fit(); }
    void onLateUpdate(float /*dt*/) override { fit(); }

private:
    void fit() const {
        const Camera& camera = *Camera::main();
        const Rect view = camera.visibleWorld().grown(0.3f);
        const Vec2 crest = node().worldPosition();
        const Rect ground = node().rect();
        node().setScale(std::max({std::sqrt(camera.orthographicSize / Camera::standardSize) / canvasUnitsPerWorldUnit,
                                  (view.min.x - crest.x) / ground.min.x, (view.max.x - crest.x) / ground.max.x,
                                  (view.min.y - crest.y) / ground.min.y}));
    }
};

} // namespace

void buildScenery(Node& parent, const std::string& scenery) {
    widgets::backdrop(Canvas::addTo(parent, "sky", treeOrder::sky), scenery);

    Node& ground = widgets::picture(parent, "scenery/ground-" + scenery, {0, 0}).node().setPivot(groundPivot);
    ground.sortingOrder = treeOrder::ground;
    ground.add<GroundFit>();
}

} // namespace spellbough
