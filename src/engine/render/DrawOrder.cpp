/*
 * Flattens the scene into one sorted list of items for each camera, plus a last pass for canvases
 * that have no camera. DrawOrder::collect sets up the passes and walks both scene roots once for
 * each; visit carries the inherited clip, alpha, depth and sorting order down the tree and adds
 * the nodes that the pass shows.
 */
#include "engine/render/DrawOrder.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

#include <tuple>

namespace spellbough {

Affine viewOf(const Node& node) {
    const auto* canvas = node.getInParents<Canvas>();
    const Camera* camera = canvas ? canvas->viewingCamera() : Camera::main();
    return camera ? camera->view() : Camera::standardView();
}

Rect screenBounds(const Node& node) {
    return (viewOf(node) * node.world()).bounds(node.rect());
}

void DrawOrder::collect(Of what) {
    what_ = what;
    passes_.clear();
    items_.clear();
    for (const auto& camera : Camera::all()) passes_.push_back({camera.get(), camera->view()});
    passes_.push_back({nullptr, Camera::standardView()});

    const Item top{.clip = {Vec2(0), engine().screenSize()}, .alpha = 1};
    for (Pass& pass : passes_) {
        pass.begin = items_.size();
        visit(engine().root(), pass, top, false);
        visit(engine().persistentRoot(), pass, top, false);
        pass.end = items_.size();

        const auto before = [](const Item& a, const Item& b) {
            // Lower sorting order comes first, then greater z, hence the swapped a and b: z 5 is
            // drawn before z 2. The sequence settles ties in tree order, parents before children.
            return std::tie(a.sortingOrder, b.z, a.sequence) < std::tie(b.sortingOrder, a.z, b.sequence);
        };
        const auto added = std::span(items_).subspan(pass.begin);
        if (!std::ranges::is_sorted(added, before)) std::ranges::sort(added, before);
    }
}

void DrawOrder::visit(Node& node, const Pass& pass, Item item, bool onCanvas) {
    const bool drawing = what_ == Of::Graphics;
    if (!node.active_ || (drawing ? node.alpha <= 0 : !node.blocksPointer)) return;
    if (const Canvas* canvas = node.canvas_) {
        // Each canvas belongs to one pass. An overlay has a null camera, which matches only the
        // last pass.
        if (canvas->viewingCamera() != pass.camera || !canvas->enabled()) return;
        if (!drawing && !canvas->receivesPointer) return;
        onCanvas = true;
    }

    item.node = &node;
    // The item is a copy, so siblings do not affect each other. Alphas multiply: 0.5 inside 0.5
    // gives 0.25.
    item.alpha *= std::min(node.alpha, 1.f);
    item.z += node.z;
    item.sortingOrder = node.sortingOrder.value_or(item.sortingOrder);
    item.sequence = static_cast<int>(items_.size());
    if (node.clipsChildren) item.clip = item.clip.intersection(pass.view.bounds(node.worldBounds()));

    // On layer 3, a world node needs bit 3 of the mask. One that is not seen still has its
    // children visited, as they may be on other layers.
    const bool seen = onCanvas || (pass.camera && (pass.camera->cullingMask >> node.layer & 1U));
    if (seen && (drawing ? !node.graphics_.empty() : node.pressable_)) items_.push_back(item);
    for (const auto& child : node.children_) visit(*child, pass, item, onCanvas);
}

} // namespace spellbough
