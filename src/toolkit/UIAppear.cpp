#include "toolkit/UIAppear.h"

#include "toolkit/ExtentionClass.h"

namespace spellbough {

namespace {

constexpr float motionTime = 0.15f;

} // namespace

void UIAppear::onCreate() {
    originLocalPos = node().position();
    fromPos = originLocalPos + Vec2(value);
    originSizeDelta = node().sizeDelta();
    originScale = node().scale();
    image = node().get<Image>();
    if (image) originColor = image->color;
    for (UIAppear* element : ExtentionClass::GetComponentsInAllChildren<UIAppear>(node()))
        alluias.emplace_back(element);
}

void UIAppear::onEnable() {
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
        node().alpha = 0;
        Invoke([this] { active(); }, delay);
    }
    finish(opening(), Ease::OutBack, delay, [this] { OnOpenCompleteEvent.emit(); });
}

void UIAppear::Close() {
    if (alluias.empty()) return;
    finish(closing(), Ease::InBack, closeDelay, [this] {
        OnCloseCompleteEvent.emit();
        deactive();
    });
}

void UIAppear::AppearAll() {
    // A node that was never active has not collected its elements yet.
    if (alluias.empty()) {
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
    if (activation) node().alpha = 0;
}

void UIAppear::Invoke(std::function<void()> action, float wait) {
    stopAll();
    start(invokeunscaletime(std::move(action), wait));
}

Sequence UIAppear::invokeunscaletime(std::function<void()> action, float wait) {
    co_await realSeconds(wait);
    action();
}

Tween& UIAppear::opening() {
    switch (easeType) {
    case EaseType::MoveFrom:
        fromPos = originLocalPos + Vec2(value);
        return tween::move(node().setPosition(fromPos), originLocalPos, motionTime);
    case EaseType::ScaleFrom: return tween::scale(node().setScale(Vec2(value)), originScale, motionTime);
    case EaseType::SizeDeltaFrom: node().setSizeDelta(Vec2(value)); return sizeDeltaTo(originSizeDelta);
    case EaseType::SizeDeltaTo: node().setSizeDelta(originSizeDelta); return sizeDeltaTo(Vec2(value));
    case EaseType::ColorTo: break;
    }
    image->color = originColor;
    return tween::color(*image, {value.x, value.y, value.z, 1}, motionTime);
}

Tween& UIAppear::closing() {
    switch (easeType) {
    case EaseType::MoveFrom: return tween::move(node(), fromPos, motionTime);
    case EaseType::ScaleFrom: return tween::scale(node(), Vec2(value), motionTime);
    case EaseType::SizeDeltaFrom: return sizeDeltaTo(Vec2(value));
    case EaseType::SizeDeltaTo: return sizeDeltaTo(originSizeDelta);
    case EaseType::ColorTo: break;
    }
    return tween::color(*image, originColor, motionTime);
}

Tween& UIAppear::sizeDeltaTo(Vec2 size) {
    const Vec2 anchorSpan = node().size() - node().sizeDelta();
    return tween::resize(node(), anchorSpan + size, motionTime);
}

void UIAppear::finish(Tween& motion, Ease ease, float wait, std::function<void()> then) {
    if (easeType != EaseType::ColorTo) motion.ease(ease).delay(wait);
    // The tween belongs to the node, which may outlive this component.
    motion.realTime().then([self = Handle<UIAppear>(this), then = std::move(then)] {
        if (self) then();
    });
}

} // namespace spellbough
