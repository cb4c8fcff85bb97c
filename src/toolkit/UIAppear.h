#pragma once

#include "engine/anim/Tween.h"
#include "engine/render/Image.h"

namespace spellbough {

using MyEvent = Signal<>;

/// Opens and closes one element of the interface with a short animation in real time. It works from the placement
/// that the node had when the component was created.
class UIAppear : public Component {
public:
    /// What `value` is: an offset to come in from, a scale or a size to grow from, a size to grow to, or a tint.
    enum class EaseType { MoveFrom, ScaleFrom, SizeDeltaFrom, SizeDeltaTo, ColorTo };

    explicit UIAppear(EaseType mode = EaseType::MoveFrom, Vec3 parameter = Vec3(0), float openDelay = 0,
                      bool hidden = false)
        : easeType(mode), value(parameter), delay(openDelay), activation(hidden) {}

    EaseType easeType;
    Vec3 value;
    float delay;
    float closeDelay = 0;
    /// Keeps the element transparent until its delay has passed, and again after closing.
    bool activation;
    bool startOnEnable = true;
    MyEvent OnOpenCompleteEvent;
    MyEvent OnCloseCompleteEvent;

    void Appear();
    /// The node stays active.
    void Close();
    /// This element and every one below it.
    void AppearAll();
    void CloseAll();

private:
    void onCreate() override;
    void onEnable() override;
    void active() { cg->alpha = 1; }
    void deactive();
    void Invoke(std::function<void()> action, float wait);
    static Sequence invokeunscaletime(std::function<void()> action, float wait);

    // The opening and the closing of each mode.
    void moveFrom();
    void closeMove();
    void scaleFrom();
    void closeScale();
    void resizeFrom();
    void closeSizeDeltaFrom();
    void resizeTo();
    void closeSizeDeltaTo();
    void colorTo();
    void closeColorTo();

    void openWith(Tween& motion);
    void closeWith(Tween& motion);
    Tween& sizeDeltaTo(Vec2 size);
    void finish(Tween& motion, Ease ease, float wait, std::function<void()> then);

    /// The group whose alpha hides the element, and the rectangle that moves. Here a node is both.
    Handle<Node> cg;
    Handle<Node> rect;
    Vec2 originLocalPos{0};
    Vec2 fromPos{0};
    Vec2 originSizeDelta{0};
    Vec2 originScale{1};
    Color originColor;
    Handle<Image> image;
    /// Every UIAppear of this node and below.
    std::vector<Handle<UIAppear>> alluias;
    bool activating_ = false;
};

} // namespace spellbough
