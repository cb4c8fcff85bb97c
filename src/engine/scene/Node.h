#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace spellbough {

class Canvas;
class Graphic;

/// Points of a rectangle, as fractions of it, for anchors and pivots.
namespace anchor {
constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

/// One object of the scene: a named, placed rectangle that owns its children and components.
/// Below a Canvas it measures in canvas units, elsewhere in world units. Anchors and pivot start at the centre.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;
    /// 0 to 31, for camera culling. A new child takes its parent's.
    int layer = 0;
    /// Group opacity: multiplies into everything drawn here and below. A transparent node can still be pressed.
    float alpha = 1;
    /// When false, presses pass through this node and all below it.
    bool blocksPointer = true;
    /// Hides, and keeps presses from, whatever lies outside this rectangle, here and below.
    bool clipsChildren = false;
    /// Drawing goes by sorting order (inherited when unset), then from large world z to small, then parents before
    /// children and earlier siblings before later ones. Presses are tested in the reverse order.
    std::optional<int> sortingOrder;
    float z = 0;

    // Hierarchy

    Node& addChild(std::string childName, Vec2 anchoredPosition = {0, 0}, Vec2 size = {0, 0});
    /// Null at the top of the scene.
    Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Node*> children() const;
    /// By a path such as "card/title"; the empty path is this node.
    Node* find(std::string_view path);
    /// Like find(), but throws when there is no such node.
    Node& at(std::string_view path);
    /// The first node of that name at any depth below this one.
    Node* findDescendant(std::string_view descendantName);
    bool isBelow(const Node& ancestor) const;
    enum class Keep { Local, World };
    /// A null parent moves the node to the top of the scene.
    void setParent(Node* newParent, Keep keep = Keep::World);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront();
    void keepAcrossScenes();

    bool active() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    Node& setActive(bool active);

    /// At the end of the frame, or after `delay` seconds of game time.
    void destroy(float delay = 0);
    void destroyChildren();

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), updateHooksOf<T>());
        return added;
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The component of that type, added if there is none.
    template <class T>
    T& ensure() {
        T* existing = get<T>();
        return existing ? *existing : add<T>();
    }
    template <class T>
    T* getInParents() const {
        T* own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }
    enum class Search { Active, All };
    /// Every component of a type on this node and below it, depth first.
    template <class T>
    std::vector<T*> findAll(Search search = Search::Active) const {
        std::vector<T*> found;
        visitComponents(search, [&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    template <class T>
    T* findFirst(Search search = Search::Active) const {
        const auto found = findAll<T>(search);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Placement. Rotations are degrees, counterclockwise.

    /// Of the pivot, from the parent's pivot.
    Vec2 position() const;
    Node& setPosition(Vec2 position);
    float rotation() const { return rotation_; }
    Node& setRotation(float degrees);
    Vec2 scale() const { return scale_; }
    Node& setScale(Vec2 scale);
    Node& setScale(float scale) { return setScale(Vec2(scale)); }

    const Affine& world() const { return worldStale_ ? refreshWorld() : world_; }
    Vec2 worldPosition() const { return world().origin; }
    Node& setWorldPosition(Vec2 position);
    float worldRotation() const;
    Node& setWorldRotation(float degrees);
    Vec2 worldScale() const;
    float worldZ() const;
    Vec2 toWorld(Vec2 local) const { return world()(local); }
    Vec2 toLocal(Vec2 worldPoint) const { return world().inverse()(worldPoint); }

    // Rectangle

    Vec2 size() const { return size_; }
    /// Gives the rectangle this size whatever its anchors.
    Node& setSize(Vec2 size);
    /// In the node's own space, around its pivot.
    Rect rect() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }
    Rect worldBounds() const { return world().bounds(rect()); }
    Vec2 pivot() const { return pivot_; }
    Node& setPivot(Vec2 pivot);
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    /// Keeps the anchored position and the size delta, so the node moves with its anchors.
    Node& setAnchors(Vec2 min, Vec2 max);
    Node& setAnchor(Vec2 point) { return setAnchors(point, point); }
    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Node& setAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the span of its anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    Node& setSizeDelta(Vec2 delta);
    /// Places the lower left and upper right corners from their anchors.
    Node& setOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, less a margin on every side.
    Node& stretch(float margin = 0);

private:
    friend class Component;
    friend class Scheduler;
    friend class DrawOrder;

    static constexpr unsigned fixedUpdateHook = 1, updateHook = 2, lateUpdateHook = 4;

    // A hook that T leaves alone is still Component's own member, and the component is left off that update list.
    template <class T>
    static constexpr unsigned updateHooksOf() {
        using Inherited = void (Component::*)(float);
        constexpr bool noFixed = requires {
            requires std::same_as<decltype(&T::onFixedUpdate), Inherited>;
        };
        constexpr bool noUpdate = requires {
            requires std::same_as<decltype(&T::onUpdate), Inherited>;
        };
        constexpr bool noLate = requires {
            requires std::same_as<decltype(&T::onLateUpdate), Inherited>;
        };
        return (noFixed ? 0 : fixedUpdateHook) | (noUpdate ? 0 : updateHook) | (noLate ? 0 : lateUpdateHook);
    }

    void attach(std::unique_ptr<Component> component, unsigned updateHooks);
    void detach(Component& component);
    void indexComponents();
    std::unique_ptr<Node> release();
    void visitComponents(Search search, const std::function<void(Component&)>& visit) const;
    void refreshActivity();
    void spreadActivity(std::vector<Handle<Component>>& touched);
    Vec2 anchorPoint() const;
    void layOut();
    void markMoved();
    const Affine& refreshWorld() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;
    Canvas* canvas_ = nullptr;
    bool pressable_ = false;
    bool active_ = true;
    bool activeInHierarchy_ = true;

    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
    Vec2 size_{0};
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 scale_{1};
    float rotation_ = 0;
    Vec2 heading_{1, 0};
    mutable Affine world_;
    mutable bool worldStale_ = true;
};

/// A recipe for an object. Two templates are the same when their names are.
struct Template {
    std::string name;
    /// Fills in a fresh node.
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
    bool operator==(const Template& other) const { return name == other.name; }
};

/// Builds a template under `parent`, then lets its components be created.
Node& instantiate(const Template& recipe, Node& parent);
/// The same, at the top of the scene.
Node& instantiate(const Template& recipe);

} // namespace spellbough
