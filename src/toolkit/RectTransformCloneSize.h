#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Takes on another node's position and size whenever that node is resized.
class RectTransformCloneSize : public Component {
public:
    explicit RectTransformCloneSize(Handle<Node> leader = {}, bool mayShrink = false)
        : follow(leader), smaller(mayShrink) {}

    Handle<Node> follow;
    /// Whether it may shrink; otherwise it only grows.
    bool smaller;

private:
    void onCreate() override;
    void match(const Node& leader);
};

} // namespace spellbough
