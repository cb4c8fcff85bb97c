/*
 * Puts a watcher on the followed node, which must be set by then, and matches this node to it at
 * each reported resize.
 */
#include "toolkit/RectTransformCloneSize.h"

#include "toolkit/RectTransformDimensionsCallback.h"

namespace spellbough {

void RectTransformCloneSize::onCreate() {
    auto& watcher = follow->add<RectTransformDimensionsCallback>();
    // The watcher sits on the leader and may outlive this component, hence the handle.
    watcher.onDimensionChanged = [self = Handle<RectTransformCloneSize>(this)](Node& leader) {
        if (self) self->match(leader);
    };
}

void RectTransformCloneSize::match(const Node& leader) {
    node().setWorldPosition(leader.worldPosition());
    // Each axis grows by itself: 100 x 50 against 80 x 70 becomes 100 x 70.
    node().setSize(smaller ? leader.size() : glm::max(node().size(), leader.size()));
}

} // namespace spellbough
