/*
 * Scrolls by moving the content node itself, whose position is the only record of the offset.
 * While a drag lasts, its events place the content and the late update merely measures the speed;
 * afterwards the late update coasts at that speed and pulls the content back inside its ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"

namespace spellbough {
namespace {

constexpr float wheelStep = 140;
/// The share of a fling's speed that is left after a second.
constexpr float coasting = 0.1f;
constexpr float restingSpeed = 5;
/// How quickly content that was pulled past an end returns, in e-folds a second.
constexpr float springRate = 14;
/// How far a drag can ever pull content past an end.
constexpr float longestStretch = 260;

} // namespace

ScrollView::ScrollView(Axis along) : axis(along) {
    dragBegan.connect([this](const PointerEvent& event) {
        if (!content) return;
        dragging_ = true;
        lastOffset_ = offset();
        // The drag begins some way from the press, so that travel is taken off here and the
        // content does not jump.
        dragStart_ = offset() - alongAxis(event);
    });
    dragged.connect([this](const PointerEvent& event) {
        if (!dragging_) return;
        const float wanted = dragStart_ + alongAxis(event);
        const float beyond = bounded ? wanted - std::clamp(wanted, 0.f, maxOffset()) : 0;
        // Past an end the content follows at about half the pointer's pace, then ever less: 520
        // beyond shows as 520 * 260 / 1040 = 130, and 260 is never reached.
        setOffset(wanted - beyond + beyond * longestStretch / (std::abs(beyond) + 2 * longestStretch));
    });
    dragEnded.connect([this](const PointerEvent&) { dragging_ = false; });
    pressed.connect([this](const PointerEvent&) { velocity = 0; });
    scrolled.connect([this](const PointerEvent& event) { scrollTo(offset() - event.wheel * wheelStep); });
}

float ScrollView::alongAxis(const PointerEvent& event) const {
    const Vec2 travel = node().toLocal(event.world) - node().toLocal(event.pressWorld);
    // Upward travel raises a vertical offset, and leftward travel a horizontal one.
    return axis == Axis::Vertical ? travel.y : -travel.x;
}

float ScrollView::offset() const {
    if (!content) return 0;
    if (axis == Axis::Vertical) return content->position().y + content->rect().max.y - node().rect().max.y;
    return node().rect().min.x - content->position().x - content->rect().min.x;
}

float ScrollView::maxOffset() const {
    if (!content) return 0;
    const Vec2 excess = content->size() - node().size();
    return std::max(axis == Axis::Vertical ? excess.y : excess.x, 0.f);
}

void ScrollView::setOffset(float newOffset) {
    if (!content) return;
    // Moves by the difference, which leaves the other axis alone. Nothing is clamped here, because
    // drags and the spring need to pass the ends.
    const float change = newOffset - offset();
    content->setPosition(content->position() + (axis == Axis::Vertical ? Vec2(0, change) : Vec2(-change, 0)));
}

void ScrollView::scrollTo(float newOffset) {
    velocity = 0;
    setOffset(std::clamp(newOffset, 0.f, maxOffset()));
}

void ScrollView::onDisable() {
    PointerTarget::onDisable();
    // A target that is not running is sent no dragEnded, so the drag has to be dropped here.
    dragging_ = false;
    velocity = 0;
}

void ScrollView::onLateUpdate(float /*dt*/) {
    const float dt = engine().time.realDelta;
    if (!content || dt <= 0) return;
    const float now = offset();
    if (dragging_) {
        // Averaged with the last frame's value: from rest, 10 units in 0.02 s give 250, not 500. A
        // pointer held still halves the speed each frame, so a pause before letting go prevents a
        // fling.
        velocity = inertia ? glm::mix(velocity, (now - std::exchange(lastOffset_, now)) / dt, 0.5f) : 0;
        return;
    }

    const float beyond = bounded ? now - std::clamp(now, 0.f, maxOffset()) : 0;
    const float spring = std::exp(-springRate * dt);
    // Powers of the time step make the slowing independent of the frame rate: 1000 falls to 100 in
    // a second.
    velocity *= beyond == 0 ? std::pow(coasting, dt) : spring * spring;
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    // The last half unit is taken at once, as the exponential alone would never arrive.
    const float pull = std::abs(beyond) < 0.5f ? beyond : beyond * (1 - spring);
    if (velocity != 0 || std::abs(pull) > 0.001f) setOffset(now + velocity * dt - pull);
}

} // namespace spellbough
