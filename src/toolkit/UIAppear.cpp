/*
 * Plays the opening and closing animation that easeType selects. Creation records the node's
 * original pose, and each mode animates between that pose and one derived from value. Both
 * directions pass through finish, which sets the clock and raises the completion event. Appear and
 * Close handle one element, while the All variants go through the list collected at creation; that
 * list also tells whether creation has happened, since it contains at least the element itself.
 */
#include "toolkit/UIAppear.h"

#include "toolkit/ExtentionClass.h"

namespace spellbough {

namespace {

constexpr float motionTime = 0.15f;

} // namespace

void UIAppear::onCreate() {
    cg = rect = node();
    originLocalPos = node().position();
    // Set here as well as on opening, so that a Close without an earlier Appear has somewhere to
    // go.
    fromPos = originLocalPos + Vec2(value);
    originSizeDelta = node().sizeDelta();
    originScale = node().scale();
    image = node().get<Image>();
    if (image) originColor = image->color;
    for (UIAppear* element : ExtentionClass::GetComponentsInAllChildren<UIAppear>(node()))
        alluias.emplace_back(element);
}

void UIAppear::onEnable() {
    // When Appear itself activates the node, it carries on with the opening after this returns.
    if (startOnEnable && !activating_) Appear();
}

void UIAppear::Appear() {
    // Activating would otherwise open the element a second time.
    activating_ = true;
    node().setActive(true);
    activating_ = false;
    // Below an inactive parent it may not have been created yet, and would then take the start pose for its own.
    if (alluias.empty()) return;

    if (activation) {
        cg->alpha = 0;
        // Waits as long as the motion does, so the element turns visible when it starts to move.
        Invoke([this] { active(); }, delay);
    }
    switch (easeType) {
    case EaseType::MoveFrom: return moveFrom();
    case EaseType::ScaleFrom: return scaleFrom();
    case EaseType::SizeDeltaFrom: return resizeFrom();
    case EaseType::SizeDeltaTo: return resizeTo();
    case EaseType::ColorTo: return colorTo();
    }
}

void UIAppear::Close() {
    if (alluias.empty()) return;
    switch (easeType) {
    case EaseType::MoveFrom: return closeMove();
    case EaseType::ScaleFrom: return closeScale();
    case EaseType::SizeDeltaFrom: return closeSizeDeltaFrom();
    case EaseType::SizeDeltaTo: return closeSizeDeltaTo();
    case EaseType::ColorTo: return closeColorTo();
    }
}

void UIAppear::AppearAll() {
    // A node that was never active has not collected its elements yet.
    if (alluias.empty()) {
        // Activating this node through its own element creates it, but the list is searched
        // directly because it is still empty here.
        for (UIAppear* element : ExtentionClass::GetComponentsInAllChildren<UIAppear>(node())) element->Appear();
        return;
    }
    for (const auto& element : alluias) {
        if (element) element->Appear();
    }
}

void UIAppear::CloseAll() {
    for (const auto& element : alluias) {
        if (element) element->Close();
    }
}

void UIAppear::deactive() {
    if (activation) cg->alpha = 0;
}

void UIAppear::Invoke(std::function<void()> action, float wait) {
    // Drops a reveal that is still waiting, so that after repeated openings only the latest one
    // counts.
    stopAll();
    start(invokeunscaletime(std::move(action), wait));
}

Sequence UIAppear::invokeunscaletime(std::function<void()> action, float wait) {
    co_await realSeconds(wait);
    action();
}

void UIAppear::moveFrom() {
    // Value may have been changed since creation; closeMove returns to the position computed here.
    fromPos = originLocalPos + Vec2(value);
    openWith(tween::move(rect->setPosition(fromPos), originLocalPos, motionTime));
}

void UIAppear::closeMove() {
    // Starts from wherever the node is now, so closing in the middle of an opening does not jump.
    closeWith(tween::move(*rect, fromPos, motionTime));
}

void UIAppear::scaleFrom() {
    openWith(tween::scale(rect->setScale(Vec2(value)), originScale, motionTime));
}

void UIAppear::closeScale() {
    closeWith(tween::scale(*rect, Vec2(value), motionTime));
}

void UIAppear::resizeFrom() {
    rect->setSizeDelta(Vec2(value));
    openWith(sizeDeltaTo(originSizeDelta));
}

void UIAppear::closeSizeDeltaFrom() {
    closeWith(sizeDeltaTo(Vec2(value)));
}

// Runs the other way round from resizeFrom: the original size is the closed state and value the
// open one.
void UIAppear::resizeTo() {
    rect->setSizeDelta(originSizeDelta);
    openWith(sizeDeltaTo(Vec2(value)));
}

void UIAppear::closeSizeDeltaTo() {
    closeWith(sizeDeltaTo(originSizeDelta));
}

void UIAppear::colorTo() {
    // This mode needs an Image on the node. Starting from the original colour makes every opening
    // look the same, even after an unfinished one.
    image->color = originColor;
    openWith(tween::color(*image, {value.x, value.y, value.z, 1}, motionTime));
}

void UIAppear::closeColorTo() {
    closeWith(tween::color(*image, originColor, motionTime));
}

void UIAppear::openWith(Tween& motion) {
    // OutBack runs a little past the end pose and settles back; closing mirrors it with InBack.
    finish(motion, Ease::OutBack, delay, [this] { OnOpenCompleteEvent.emit(); });
}

void UIAppear::closeWith(Tween& motion) {
    finish(motion, Ease::InBack, closeDelay, [this] {
        OnCloseCompleteEvent.emit();
        // Hidden only after the motion has ended, or the closing animation would not be seen.
        deactive();
    });
}

Tween& UIAppear::sizeDeltaTo(Vec2 size) {
    // The tween works on the full size, while the modes think in size deltas. A rectangle 300 wide
    // with a delta of 100 has a span of 200 from its anchors, so a delta of 50 becomes a target of
    // 250.
    const Vec2 anchorSpan = rect->size() - rect->sizeDelta();
    return tween::resize(*rect, anchorSpan + size, motionTime);
}

void UIAppear::finish(Tween& motion, Ease ease, float wait, std::function<void()> then) {
    // A tint starts at once with the default easing, and neither delay applies to it.
    if (easeType != EaseType::ColorTo) motion.ease(ease).delay(wait);
    // The tween belongs to the node, which may outlive this component.
    motion.realTime().then([self = Handle<UIAppear>(this), then = std::move(then)] {
        if (self) then();
    });
}

} // namespace spellbough
