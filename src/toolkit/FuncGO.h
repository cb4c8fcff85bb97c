#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTarget.h"

/// Small conveniences for nodes.
namespace spellbough::FuncGO {

/// Runs `action` once after `delay` seconds of game time, as a sequence of `behavior`; never before the next frame.
SequenceId invokeCoroutine(Component& behavior, std::function<void()> action, float delay);
/// The same sequence, not yet started.
Sequence _invokeCoroutine(std::function<void()> action, float delay);

/// The node and its ancestors, nearest first.
std::vector<Node*> getParents(Node& node);
/// The same, ending with the first ancestor that carries a ClampType.
template <class ClampType>
std::vector<Node*> getParents(Node& node) {
    std::vector<Node*> chain = getParents(node);
    const auto clamp = std::find_if(chain.begin() + 1, chain.end(), [](Node* n) { return n->get<ClampType>(); });
    if (clamp != chain.end()) chain.erase(clamp + 1, chain.end());
    return chain;
}

/// Each gives `destination` every setting of `source`. A canvas takes its scaler and pointer switch along.
Camera& CopyValues(const Camera& source, Camera& destination);
Canvas& CopyValues(const Canvas& source, Canvas& destination);
CanvasScaler& CopyValues(const CanvasScaler& source, CanvasScaler& destination);

int sortingOrderOf(const Canvas& canvas);
/// The one with the highest sorting order, the last of equals; null for an empty list.
Canvas* topmost(const std::vector<Canvas*>& canvases);
/// The topmost active canvas. Throws when there is none.
Canvas& topCanvas();

/// One of a PointerTarget's events, such as `&PointerTarget::entered`.
using PointerEventType = Signal<const PointerEvent&> PointerTarget::*;
/// Runs `action` at each such event of the node, which becomes a PointerTarget if it is not one.
void addEventTrigger(Node& node, PointerEventType type, std::function<void()> action);

} // namespace spellbough::FuncGO
