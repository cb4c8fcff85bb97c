/*
 * Defines the shared motions as lists of keys, each a time in seconds, a value and sometimes an
 * easing, and attaches them to nodes through an Animator. The looping clips end on the pose they
 * began with, so that they repeat without a jump.
 */
#include "scenes/widgets/Clips.h"

namespace spellbough::widgets::clips {

// The delay shifts all keys: with 0.5 the node is opaque at 0.65 and reaches full size at 0.85.
Clip popIn(const std::string& path, float delay) {
    return Clip()
        .scale(path, {{delay, 0}, {delay + 0.35f, 1, Ease::OutBack}})
        .alpha(path, {{delay, 0}, {delay + 0.15f, 1}});
}

Clip popOut(const std::string& path) {
    // Alpha holds until 0.15 so that the swell of the easing is seen, then falls to 0 along with
    // the size.
    return Clip().scale(path, {{0, 1}, {0.28f, 0, Ease::InBack}}).alpha(path, {{0.15f, 1}, {0.28f, 0}});
}

Clip pop(const std::string& path, float peak) {
    return Clip().scale(path, {{0, 1}, {0.09f, peak, Ease::OutQuad}, {0.3f, 1, Ease::OutBack}});
}

Clip shake(const std::string& path, float distance) {
    // Swings die away before the node returns to its place: a distance of 22 gives -22, 22, -15.4,
    // 8.8 and 0.
    return Clip().x(path, {{0, 0},
                           {0.05f, -distance},
                           {0.14f, distance},
                           {0.23f, -distance * 0.7f},
                           {0.32f, distance * 0.4f},
                           {0.4f, 0}});
}

Clip wiggle(const std::string& path) {
    return Clip()
        .scale(path, {{0, 1}, {0.2f, 1.22f, Ease::OutBack}, {0.85f, 1.22f}, {1.1f, 1}})
        .rotation(path, {{0.1f, 0}, {0.22f, 13}, {0.38f, -13}, {0.54f, 10}, {0.7f, -7}, {0.85f, 0}});
}

Clip pulse(const std::string& path, float peak, float period) {
    return Clip().scale(path, {{0, 1}, {period / 2, peak}, {period, 1}}).loop();
}

Clip bob(const std::string& path, float height, float period) {
    return Clip().y(path, {{0, 0}, {period / 2, height}, {period, 0}}).loop();
}

Clip spin(const std::string& path, float period) {
    // A full turn looks the same as none, and the linear easing keeps the speed even across the
    // repeat.
    return Clip().rotation(path, {{0, 0}, {period, -360, Ease::Linear}}).loop();
}

Clip fadeIn(const std::string& path, float seconds) {
    return Clip().alpha(path, {{0, 0}, {seconds, 1}});
}

Clip fadeOut(const std::string& path, float seconds) {
    return Clip().alpha(path, {{0, 1}, {seconds, 0}});
}

} // namespace spellbough::widgets::clips

namespace spellbough::widgets {

Animator& autoplay(Node& node, Clip clip) {
    auto& animator = node.add<Animator>().add("auto", std::move(clip));
    // The default state serves later activations, while the call to play starts the clip now.
    animator.defaultState = "auto";
    animator.play("auto");
    return animator;
}

Animator& animateControl(Node& control, float showDelay) {
    const Clip refuse = Clip()
                            .scale("", {{0, 1}, {0.08f, 1.12f}, {0.35f, 1}})
                            .rotation("", {{0, 0}, {0.05f, 7}, {0.13f, -7}, {0.21f, 5}, {0.29f, -3}, {0.35f, 0}});
    // Width and height change in opposite directions, 1.28 by 0.8 and then 0.88 by 1.22, so the
    // area stays about the same.
    const Clip gulp = Clip()
                          .scaleX("", {{0, 1}, {0.1f, 1.28f}, {0.22f, 0.88f}, {0.45f, 1, Ease::OutBack}})
                          .scaleY("", {{0, 1}, {0.1f, 0.8f}, {0.22f, 1.22f}, {0.45f, 1, Ease::OutBack}});
    // The control may have been transparent when it was first animated, so its rest pose cannot be relied on.
    const auto opaque = [](Clip clip) { return clip.alpha("", {{0, 1}}); };
    // Reuses an Animator that the control already has. "Hide" ends with alpha at 0, and the four
    // reactions have no alpha key of their own, so opaque gives them one.
    return control.ensure<Animator>()
        .add("Show", clips::popIn("", showDelay))
        .add("Hide", clips::popOut())
        .add("Click", opaque(clips::pop("", 1.14f)))
        .add("Warning", opaque(clips::wiggle()))
        .add("NoEnough", opaque(refuse))
        .add("AddWord", opaque(gulp));
}

} // namespace spellbough::widgets
