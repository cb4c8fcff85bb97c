/*
 * Keeps the engine's shared record of the main camera and the running ones, and works out the
 * transform from the world to the screen. Cameras enter the list in onEnable; all drops the
 * stopped ones and sorts the rest when it is asked.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"

namespace spellbough {
namespace {

struct Cameras {
    Handle<Camera> main;
    std::vector<Handle<Camera>> running;
};

Affine viewFrom(Vec2 position, float degrees, float halfHeight) {
    const Vec2 middle = engine().screenSize() / 2.f;
    // The scale is half the screen's height over half the view's: 960 / 5 = 192 on a screen 1920
    // high. The picture turns against the camera, hence the minus.
    const Vec2 right = rotated({middle.y / halfHeight, 0}, -degrees);
    Affine view{right, {-right.y, right.x}};
    view.origin = middle - view.direction(position);
    return view;
}

} // namespace

Camera& Camera::addMain(Node& root, Color background) {
    auto& camera = root.addChild("Main Camera").add<Camera>();
    camera.background = background;
    engine().shared<Cameras>().main = camera;
    return camera;
}

Camera* Camera::main() {
    return engine().shared<Cameras>().main.get();
}

const std::vector<Handle<Camera>>& Camera::all() {
    auto& running = engine().shared<Cameras>().running;
    // Dead handles have to go first, since the sort reads through each one. Its stability keeps
    // cameras of equal depth in the order they were enabled.
    std::erase_if(running, [](const auto& camera) { return !camera || !camera->isRunning(); });
    const auto byDepth = [](const auto& a, const auto& b) { return a->depth < b->depth; };
    if (!std::ranges::is_sorted(running, byDepth)) std::ranges::stable_sort(running, byDepth);
    return running;
}

void Camera::onEnable() {
    auto& running = engine().shared<Cameras>().running;
    // Removing itself first keeps a camera that is enabled again from being listed twice.
    std::erase_if(running, [this](const auto& camera) { return !camera || camera.get() == this; });
    running.emplace_back(this);
}

Affine Camera::standardView() {
    return viewFrom(Vec2(0), 0, standardSize);
}

Affine Camera::view() const {
    return viewFrom(node().worldPosition(), node().worldRotation(), orthographicSize);
}

Rect Camera::visibleWorld() const {
    return view().inverse().bounds({Vec2(0), engine().screenSize()});
}

} // namespace spellbough
