/*
 * Keeps the tree of nodes and the components on them. A parent owns its children, and reordering
 * and reparenting both take a node out with release() and insert it again. Activity is cached in
 * each node: a change is first pushed down the subtree, and only then do the touched components
 * run their hooks. Graphics, canvas and pressability are cached too, and rebuilt whenever a
 * component is attached or detached.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTarget.h"

#include <fmt/core.h>
#include <stdexcept>

namespace spellbough {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    // The base destructor would do this only after the children and components were gone. Done
    // here, their destructors already find handles to this node empty.
    expireHandles();
    // Each is taken off its list before it dies, so that no destructor meets a half-destroyed neighbour.
    while (!children_.empty()) children_.back()->release();
    while (!components_.empty()) {
        const auto last = std::move(components_.back());
        components_.pop_back();
    }
}

Node& Node::addChild(std::string childName, Vec2 anchoredPosition, Vec2 size) {
    Node& added = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    added.parent_ = this;
    added.layer = layer;
    added.activeInHierarchy_ = activeInHierarchy_;
    added.anchoredPosition_ = anchoredPosition;
    // A new node's anchors coincide in one point, so their span is zero and the size equals the
    // size delta.
    added.sizeDelta_ = added.size_ = size;
    return added;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list;
    list.reserve(children_.size());
    for (const auto& each : children_) list.push_back(each.get());
    return list;
}

// Only the first child that matches a step is searched further: with two children named "card",
// "card/title" is null if the first has no "title", even if the second has one.
Node* Node::find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    for (const auto& each : children_) {
        if (each->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? each.get() : each->find(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::at(std::string_view path) {
    if (Node* found = find(path)) return *found;
    throw std::logic_error(fmt::format("the node \"{}\" has no \"{}\"", name, path));
}

// Depth first, so a match deep below the first child wins over a direct child that comes later.
Node* Node::findDescendant(std::string_view descendantName) {
    for (const auto& each : children_) {
        if (each->name == descendantName) return each.get();
        if (Node* deeper = each->findDescendant(descendantName)) return deeper;
    }
    return nullptr;
}

bool Node::isBelow(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isBelow(ancestor));
}

// Needs a parent. Leaves parent_ as it was, which setSiblingIndex() relies on to put the node
// back.
std::unique_ptr<Node> Node::release() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::setParent(Node* newParent, Keep keep) {
    Node& target = newParent ? *newParent : engine().root();
    if (&target == parent_) return;
    if (&target == this || target.isBelow(*this)) throw std::logic_error(name + " cannot be put below itself");

    // Read before the move, since world values depend on the parent.
    const Vec2 oldPosition = worldPosition();
    const Vec2 oldScale = worldScale();
    const Vec2 oldSize = size_;
    const float oldRotation = worldRotation();
    const float oldZ = worldZ();
    target.children_.push_back(release());
    parent_ = &target;
    markMoved();
    if (keep == Keep::World) {
        const Vec2 above = target.worldScale();
        // A node of world scale 2 put below one of world scale 4 gets a local scale of 0.5. Where
        // the target is flattened to zero on an axis there is nothing to divide by, and the local
        // scale stays.
        if (above.x != 0 && above.y != 0) setScale(oldScale / above);
        setSize(oldSize).setWorldRotation(oldRotation).setWorldPosition(oldPosition);
        z = oldZ - target.worldZ();
    }
    layOut();
    // Last, because it can run hooks, and these should find the node in its final place.
    refreshActivity();
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    // From the back, where the short-lived nodes are.
    int index = parent_->childCount() - 1;
    while (&parent_->child(index) != this) --index;
    return index;
}

void Node::setSiblingIndex(int index) {
    auto self = release();
    auto& siblings = parent_->children_;
    // The index counts the siblings without this node. Among three children, bringToFront() passes
    // 3, two are left after the release, and the clamp makes it 2, the end of the list.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Node::bringToFront() {
    setSiblingIndex(parent_->childCount());
}

void Node::keepAcrossScenes() {
    setParent(&engine().persistentRoot());
}

Node& Node::setActive(bool active) {
    active_ = active;
    refreshActivity();
    return *this;
}

// The whole subtree changes state before any hook runs, so a hook sees a consistent scene and may change it again.
void Node::refreshActivity() {
    std::vector<Handle<Component>> touched;
    spreadActivity(touched);
    // Each refresh reads the state as it is by then. If an earlier hook has switched the node
    // back, the later components see no difference and get no hook.
    for (const auto& component : touched) component->refresh();
}

void Node::spreadActivity(std::vector<Handle<Component>>& touched) {
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    // When this node's state stays the same, so does that of everything below it, and the walk can
    // stop here.
    if (std::exchange(activeInHierarchy_, now) == now) return;
    for (const auto& component : components_) {
        if (!now) component->stopAll();
        touched.emplace_back(*component);
    }
    for (const auto& each : children_) each->spreadActivity(touched);
}

void Node::destroy(float delay) {
    engine().scheduler().doom(*this, delay);
}

void Node::destroyChildren() {
    for (const auto& each : children_) each->destroy();
}

void Node::attach(std::unique_ptr<Component> component, unsigned updateHooks) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    added.updateHooks_ = updateHooks;
    indexComponents();
    engine().scheduler().admit(added);
}

void Node::detach(Component& component) {
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Holds the component until the function returns, so the cached pointers are rebuilt before it
    // dies.
    const auto leaving = std::move(*place);
    components_.erase(place);
    indexComponents();
}

// Drawing and hit testing walk every node each frame and cannot afford to ask each component for its type.
void Node::indexComponents() {
    graphics_.clear();
    for (const auto& component : components_) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics_.push_back(graphic);
    }
    canvas_ = get<Canvas>();
    pressable_ = get<PointerTarget>() != nullptr;
}

void Node::visitComponents(Search search, const std::function<void(Component&)>& visit) const {
    // Nothing below an inactive node is active, so the whole branch is skipped.
    if (search == Search::Active && !activeInHierarchy_) return;
    for (const auto& component : components_) visit(*component);
    for (const auto& each : children_) each->visitComponents(search, visit);
}

Node& instantiate(const Template& recipe, Node& parent) {
    // Checked before the child is added, so that a failed call leaves no bare node behind.
    if (!recipe) throw std::logic_error("an empty template was instantiated under " + parent.name);
    Node& made = parent.addChild(recipe.name);
    engine().wire([&] { recipe.build(made); });
    return made;
}

Node& instantiate(const Template& recipe) {
    return instantiate(recipe, engine().root());
}

} // namespace spellbough
