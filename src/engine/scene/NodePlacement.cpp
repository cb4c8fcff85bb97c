/*
 * Computes where a node sits from its anchors, pivot, size and parent, and pushes changes down the
 * tree. Setters store a value and, only if it differs, either mark the cached world transforms
 * stale through markMoved() or also recompute sizes through layOut(). refreshWorld() later
 * rebuilds one node's transform from its parent's. World setters convert their argument into the
 * parent's terms and go through the local setters, so both kinds share the same change checks.
 */
#include "engine/scene/Node.h"

namespace spellbough {

Vec2 Node::anchorPoint() const {
    if (!parent_) return Vec2(0);
    // Measured from the parent's pivot. With anchors 0 to 1, pivot 0.25, and a parent 200 wide
    // with pivot 0.5, x is (0.25 - 0.5) * 200 = -50.
    return (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_) * parent_->size_;
}

Vec2 Node::position() const {
    return anchorPoint() + anchoredPosition_;
}

Node& Node::setPosition(Vec2 position) {
    return setAnchoredPosition(position - anchorPoint());
}

Node& Node::setAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition_, position) != position) markMoved();
    return *this;
}

Node& Node::setRotation(float degrees) {
    if (std::exchange(rotation_, degrees) == degrees) return *this;
    heading_ = rotated({1, 0}, degrees);
    markMoved();
    return *this;
}

Node& Node::setScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) markMoved();
    return *this;
}

// Below a stale node every node is stale already, which ends the walk early.
void Node::markMoved() {
    if (std::exchange(worldStale_, true)) return;
    for (const auto& each : children_) each->markMoved();
}

const Affine& Node::refreshWorld() const {
    // The first two columns are the node's x and y axes, scaled. The y axis is the heading turned
    // by a quarter.
    const Affine local{heading_ * scale_.x, Vec2(-heading_.y, heading_.x) * scale_.y, position()};
    world_ = parent_ ? parent_->world() * local : local;
    worldStale_ = false;
    return world_;
}

Node& Node::setWorldPosition(Vec2 position) {
    if (!parent_) return setPosition(position);
    // Under a parent scaled to nothing every position is the same one, so the local one is left for when it grows.
    if (parent_->world().determinant() == 0) return *this;
    return setPosition(parent_->toLocal(position));
}

float Node::worldRotation() const {
    return rotation_ + (parent_ ? parent_->worldRotation() : 0);
}

Node& Node::setWorldRotation(float degrees) {
    return setRotation(degrees - (parent_ ? parent_->worldRotation() : 0));
}

Vec2 Node::worldScale() const {
    return parent_ ? scale_ * parent_->worldScale() : scale_;
}

float Node::worldZ() const {
    return z + (parent_ ? parent_->worldZ() : 0);
}

Node& Node::setSize(Vec2 size) {
    // The anchors already span part of the parent. In a parent 200 wide with anchors 0 to 1, a
    // width of 150 is stored as a delta of -50.
    const Vec2 span = parent_ ? (anchorMax_ - anchorMin_) * parent_->size_ : Vec2(0);
    return setSizeDelta(size - span);
}

Node& Node::setSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) != delta) layOut();
    return *this;
}

Node& Node::setPivot(Vec2 pivot) {
    // The pivot shifts this node and its children's anchor points but no size, so marking is
    // enough.
    if (std::exchange(pivot_, pivot) != pivot) markMoved();
    return *this;
}

Node& Node::setAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return *this;
    anchorMin_ = min;
    anchorMax_ = max;
    layOut();
    return *this;
}

Node& Node::setOffsets(Vec2 min, Vec2 max) {
    // For stretch(10) under a parent 200 wide, the delta is -20 and the width 180; a pivot of 0.5
    // puts the anchored position at 0.
    return setAnchoredPosition(glm::mix(min, max, pivot_)).setSizeDelta(max - min);
}

Node& Node::stretch(float margin) {
    return setAnchors(anchor::bottomLeft, anchor::topRight).setOffsets(Vec2(margin), Vec2(-margin));
}

void Node::layOut() {
    // Comes before the size check, because new anchors or a resized parent can move the node while
    // its size stays the same.
    markMoved();
    const Vec2 size = sizeDelta_ + (parent_ ? (anchorMax_ - anchorMin_) * parent_->size_ : Vec2(0));
    if (std::exchange(size_, size) == size) return;
    // By index, because a resize hook may add nodes and components.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->layOut();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->created_) components_[i]->onResize();
    }
}

} // namespace spellbough
