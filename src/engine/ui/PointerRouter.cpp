/*
 * Turns the mouse and touch states it is given into signals on the nodes beneath them. A hit test
 * finds the topmost node, and a change of that node gives exited and entered; after that a press,
 * a release or a held movement is handled, at most one of them per call. Each pointer's record
 * keeps what it hovers, pressed and drags from one call to the next. The hit tests share one draw
 * order, and hitCollected reads it as the last collection left it.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <array>

namespace spellbough {
namespace {

using EventSignal = Signal<const PointerEvent&> PointerTarget::*;

// The event is a copy because its world positions depend on the view of the node that receives it.
// A null node is skipped, so callers pass on whatever they hold without a check.
void send(const Handle<Node>& node, EventSignal signal, PointerEvent event) {
    if (!node) return;
    const Affine toWorld = viewOf(*node).inverse();
    event.world = toWorld(event.position);
    event.pressWorld = toWorld(event.pressPosition);
    // By index, because a listener may add components.
    for (std::size_t i = 0; i < node->components().size(); ++i) {
        const auto* target = dynamic_cast<PointerTarget*>(node->components()[i].get());
        if (target && target->isRunning()) (target->*signal).emit(event);
    }
}

/// The first node from `node` upward with a running target that `accepts`.
template <class Test>
Node* nearest(Node* node, Test accepts) {
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            const auto* target = dynamic_cast<PointerTarget*>(component.get());
            if (target && target->isRunning() && accepts(*target)) return node;
        }
    }
    return nullptr;
}

Node* dragReceiver(Node* pressed, Vec2 travel) {
    const auto listens = [](const PointerTarget& target) {
        return !target.dragBegan.empty() || !target.dragged.empty() || !target.dragEnded.empty();
    };
    // A tie counts as vertical. A travel of (30, 10) is horizontal, so a vertical list is passed
    // over and a horizontal view around it gets the drag.
    const auto axis =
        std::abs(travel.x) > std::abs(travel.y) ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical;
    Node* alongAxis = nearest(pressed, [&](const PointerTarget& target) {
        const auto* view = target.node().get<ScrollView>();
        return listens(target) && (!view || view->axis == axis);
    });
    // With no match along this axis, the nearest listener takes the drag whatever its axis.
    return alongAxis ? alongAxis : nearest(pressed, listens);
}

/// A press on a list that is flying past is meant to stop it, not for the row that happens to be under it.
Node* pressReceiver(Node* under) {
    constexpr float readableSpeed = 400;
    // The view found here becomes the pressed node, and its own pressed listener zeroes the
    // velocity. The row under the pointer is then not the pressed node, so letting go over it
    // clicks nothing.
    Node* flying = nearest(under, [](const PointerTarget& target) {
        const auto* view = dynamic_cast<const ScrollView*>(&target);
        return view && std::abs(view->velocity) > readableSpeed;
    });
    return flying ? flying : under;
}

} // namespace

Node* PointerRouter::hitTest(Vec2 screenPosition) {
    order_.collect(DrawOrder::Of::PointerTargets);
    return hitCollected(screenPosition);
}

Node* PointerRouter::hitCollected(Vec2 screenPosition) const {
    // What is drawn last lies on top, so passes and items are walked backwards and the first hit
    // wins.
    for (auto pass = order_.passes().rbegin(); pass != order_.passes().rend(); ++pass) {
        const Vec2 point = pass->view.inverse()(screenPosition);
        const auto items = order_.items(*pass);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Node& node = *item->node;
            // The clip is in screen coordinates, unlike `point`, which has gone through the pass's
            // view. A node scaled to zero has determinant 0 and no inverse to map the point with,
            // so it is never hit.
            if (!item->clip.contains(screenPosition) || !std::isnormal(node.world().determinant())) continue;
            if (node.rect().contains(node.toLocal(point))) return &node;
        }
    }
    return nullptr;
}

// The middle and a ring around it, as a finger would try a button that is partly covered.
void PointerRouter::reachableButtons(std::vector<Rect>& found) {
    constexpr std::array<float, 3> along{0.f, 0.3f, -0.3f};
    found.clear();
    // One collection serves all the probes below. Calling hitTest for them would collect anew each
    // time, into the very order being walked.
    order_.collect(DrawOrder::Of::PointerTargets);
    for (const DrawOrder::Pass& pass : order_.passes()) {
        for (const DrawOrder::Item& item : order_.items(pass)) {
            const auto* button = item.node->get<Button>();
            if (!button || !button->isRunning()) continue;
            const Rect bounds = screenBounds(*item.node);
            const auto reached = [&] {
                for (const float y : along) {
                    for (const float x : along) {
                        // Up to nine probes, the middle first: on a button 100 wide they lie at
                        // its centre and 30 to either side. Only the button's own node counts, so
                        // a target on a child covers it.
                        if (hitCollected(bounds.center() + bounds.size() * Vec2(x, y)) == item.node) return true;
                    }
                }
                return false;
            };
            if (reached()) found.push_back(bounds);
        }
    }
}

void PointerRouter::route(const Input& input) {
    const PointerState& mouse = input.devices_.mouse;
    route(mouse_, mouse, false);
    if (input.wheel() != 0) {
        // Hit tested again, since listeners called by the mouse's own routing may have changed the
        // scene.
        send(nearest(hitTest(mouse.position), [](const PointerTarget& target) { return !target.scrolled.empty(); }),
             &PointerTarget::scrolled, {.position = mouse.position, .wheel = input.wheel()});
    }

    for (const Touch& touch : input.devices_.touches) {
        auto finger = std::ranges::find(fingers_, touch.fingerId, &Pointer::id);
        if (finger == fingers_.end()) finger = fingers_.insert(finger, {.id = touch.fingerId});
        route(*finger, touch.state(), touch.phase == TouchPhase::Canceled);
        if (!touch.lifted()) continue;
        // The mouse goes on hovering after a release, but a lifted finger is nowhere, so its node
        // hears exited before the record is dropped.
        send(finger->hovered, &PointerTarget::exited, {touch.fingerId, touch.position, finger->pressPosition});
        fingers_.erase(finger);
    }
}

void PointerRouter::route(Pointer& pointer, const PointerState& state, bool canceled) {
    const bool moved = state.delta != Vec2(0);
    // A pointer at rest sends nothing, so a node that slides under it is not entered until the
    // pointer moves, presses or releases.
    if (!state.pressed && !state.released && !moved) return;
    if (state.pressed) pointer.pressPosition = state.position;
    const PointerEvent event{pointer.id, state.position, pointer.pressPosition, state.delta};

    const Handle<Node> under = hitTest(state.position);
    if (under != pointer.hovered) {
        send(std::exchange(pointer.hovered, under), &PointerTarget::exited, event);
        send(under, &PointerTarget::entered, event);
    }

    if (state.pressed) {
        pointer.pressed = pressReceiver(under.get());
        send(pointer.pressed, &PointerTarget::pressed, event);
    } else if (state.released) {
        PointerTarget::noteChange();
        // Both fields are cleared before any listener runs, so the record is already free for the
        // next press.
        const Handle<Node> pressed = std::exchange(pointer.pressed, nullptr);
        const Handle<Node> dragged = std::exchange(pointer.dragged, nullptr);
        send(pressed, &PointerTarget::released, event);
        // A drag of the pressed node itself leaves it pressed, so it hears released here, but no
        // click.
        if (pressed == under && !dragged && !canceled) send(pressed, &PointerTarget::clicked, event);
        send(dragged, &PointerTarget::dragEnded, event);
    } else if (state.held) {
        const Vec2 travel = state.position - pointer.pressPosition;
        // A travel of (20, 15) is 25 long and passes the threshold of 24. If nothing listens for
        // drags, `dragged` stays null and the press can still end in a click.
        if (!pointer.dragged && glm::length(travel) > dragThreshold) {
            pointer.dragged = dragReceiver(pointer.pressed.get(), travel);
            // A row inside a list is let go as soon as the list starts to scroll. Clearing
            // `pressed` also keeps it from hearing released a second time.
            if (pointer.dragged && pointer.dragged != pointer.pressed) {
                send(std::exchange(pointer.pressed, nullptr), &PointerTarget::released, event);
            }
            send(pointer.dragged, &PointerTarget::dragBegan, event);
        }
        send(pointer.dragged, &PointerTarget::dragged, event);
    }
}

} // namespace spellbough
