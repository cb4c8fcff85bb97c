/*
 * Keeps each canvas node sized, scaled, turned and placed to cover its camera's view. Canvases
 * register on creation, and fitAll() refits the live ones. The size in canvas units comes from
 * scaleFactor(), and the node's scale maps it to world units.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"

namespace spellbough {
namespace {

struct Canvases : std::vector<Handle<Canvas>> {};

} // namespace

Node& Canvas::addTo(Node& parent, std::string name, int sortingOrder, Mode mode) {
    Node& added = parent.addChild(std::move(name));
    added.sortingOrder = sortingOrder;
    auto& canvas = added.add<Canvas>();
    canvas.mode = mode;
    // Fitted again because the mode was set only after the component was added.
    canvas.fit();
    return added;
}

void Canvas::onCreate() {
    engine().shared<Canvases>().emplace_back(this);
    fit();
}

Camera* Canvas::viewingCamera() const {
    if (mode == Mode::Overlay) return nullptr;
    return camera ? camera.get() : Camera::main();
}

float Canvas::scaleFactor() const {
    const Vec2 ratio = engine().screenSize() / scaler.referenceResolution;
    // On a 1080x2400 screen with a 1080x1920 reference the ratios are 1 and 1.25: unset gives 1, a
    // match of 1 gives 1.25.
    if (!scaler.match) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *scaler.match) * std::pow(ratio.y, *scaler.match);
}

void Canvas::fit() {
    const Camera* viewer = viewingCamera();
    const Vec2 size = engine().screenSize() / scaleFactor();
    node().setSize(size).setScale(2 * (viewer ? viewer->orthographicSize : Camera::standardSize) / size.y);
    node().setWorldRotation(viewer ? viewer->node().worldRotation() : 0);
    node().setWorldPosition(viewer ? viewer->node().worldPosition() : Vec2(0));
}

void Canvas::fitAll() {
    auto& canvases = engine().shared<Canvases>();
    std::erase_if(canvases, [](const auto& canvas) { return !canvas; });
    // By index, because fitting can call resize hooks that add canvases.
    for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->fit();
}

} // namespace spellbough
