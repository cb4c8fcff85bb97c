#include "toolkit/FuncGO.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace spellbough::FuncGO {

SequenceId invokeCoroutine(Component& behavior, std::function<void()> action, float delay) {
    return behavior.start(_invokeCoroutine(std::move(action), delay));
}

Sequence _invokeCoroutine(std::function<void()> action, float delay) {
    co_await seconds(delay);
    if (action) action();
}

std::vector<Node*> getParents(Node& node) {
    std::vector<Node*> chain;
    for (Node* link = &node; link; link = link->parent()) chain.push_back(link);
    return chain;
}

Camera& CopyValues(const Camera& source, Camera& destination) {
    destination.orthographicSize = source.orthographicSize;
    destination.depth = source.depth;
    destination.clear = source.clear;
    destination.background = source.background;
    destination.cullingMask = source.cullingMask;
    destination.setEnabled(source.enabled());
    return destination;
}

Canvas& CopyValues(const Canvas& source, Canvas& destination) {
    destination.mode = source.mode;
    destination.camera = source.camera;
    destination.receivesPointer = source.receivesPointer;
    destination.node().sortingOrder = source.node().sortingOrder;
    CopyValues(source.scaler, destination.scaler);
    destination.setEnabled(source.enabled());
    return destination;
}

CanvasScaler& CopyValues(const CanvasScaler& source, CanvasScaler& destination) {
    return destination = source;
}

int sortingOrderOf(const Canvas& canvas) {
    for (const Node* node = &canvas.node(); node; node = node->parent()) {
        if (node->sortingOrder) return *node->sortingOrder;
    }
    return 0;
}

Canvas* topmost(const std::vector<Canvas*>& canvases) {
    Canvas* top = nullptr;
    for (Canvas* canvas : canvases) {
        if (!top || sortingOrderOf(*canvas) >= sortingOrderOf(*top)) top = canvas;
    }
    return top;
}

Canvas& topCanvas() {
    Canvas* top = topmost(engine().findAll<Canvas>());
    if (!top) throw std::runtime_error("The scene has no active canvas");
    return *top;
}

void addEventTrigger(Node& node, PointerEventType type, std::function<void()> action) {
    (node.ensure<PointerTarget>().*type).connect([action = std::move(action)](const PointerEvent&) { action(); });
}

} // namespace spellbough::FuncGO
