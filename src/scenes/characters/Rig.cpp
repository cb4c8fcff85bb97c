/*
 * Builds the shared node layout of a character and the clips that move it. addRig makes the outer
 * node and the scaled "rig" child, piece and addEyes hang art below it, and look, squash and swing
 * produce tracks that find those nodes by path. Node names and clip paths therefore have to agree.
 */
#include "scenes/characters/Rig.h"

#include "engine/render/Image.h"

namespace spellbough::characters {
namespace {

// Each name serves as the node's name, as the end of the art's name ("eye_open") and as the last
// part of the path in look.
constexpr std::pair<Eyes, const char*> moods[] = {{Eyes::Open, "open"}, {Eyes::Shut, "shut"}, {Eyes::Happy, "happy"}};

} // namespace

Rig addRig(Node& parent, std::string name, Vec2 position, Vec2 artSize, float scale) {
    Node& root = parent.addChild(std::move(name), position, artSize * scale);
    // Children of the rig are placed in art units. Art of 180 x 300 at a scale of 0.5 gives a root
    // of 90 x 150, yet a child still uses the full 300.
    return {root, root.addChild("rig").setScale(scale)};
}

Node& piece(Node& parent, std::string name, const std::string& art, Vec2 position, Vec2 pivot) {
    const Art picture("character/" + art);
    Node& node = parent.addChild(std::move(name), position, picture.size()).setPivot(pivot);
    node.add<Image>(picture);
    return node;
}

void addEyes(Node& parent, Vec2 position, float distance, float scale) {
    Node& eyes = parent.addChild("eyes", position);
    for (const auto& [mood, name] : moods) {
        Node& pair = eyes.addChild(name).setActive(mood == Eyes::Open);
        for (const float side : {-1.f, 1.f}) {
            piece(pair, "eye", std::string("eye_") + name, {side * distance / 2, 0}).setScale(scale);
        }
    }
}

Clip& look(Clip& clip, const std::string& path, std::initializer_list<Glance> glances) {
    for (const auto& [mood, name] : moods) {
        Curve shown;
        // Open, Shut, Open gives the open pair 1, 0, 1, the shut pair 0, 1, 0 and the happy pair
        // zeros, so one pair shows at each key.
        for (const Glance& glance : glances) shown.keys.push_back({glance.time, glance.eyes == mood ? 1.f : 0.f});
        clip.active(path + "/eyes/" + name, std::move(shown));
    }
    return clip;
}

Clip& squash(Clip& clip, const std::string& path, const Curve& height) {
    Curve width = height;
    // A height of 0.8 gives a width of 1.16, and 1.15 gives 0.88. Times and easing stay those of
    // the copied curve.
    for (Keyframe& key : width.keys) key.value = 1 + (1 - key.value) * 0.8f;
    return clip.scaleY(path, height).scaleX(path, std::move(width));
}

Curve swing(float from, float to, float duration, int count) {
    Curve curve;
    // Has 2 * count + 1 keys and ends where it began, so it can loop: swing(-6, 6, 3) gives -6 at
    // 0, 6 at 1.5 and -6 at 3. The count must be at least 1, as it divides.
    for (int i = 0; i <= 2 * count; ++i) {
        curve.keys.push_back({duration * static_cast<float>(i) / static_cast<float>(2 * count), i % 2 ? to : from});
    }
    return curve;
}

Animator& startWith(Animator& animator, const std::string& state) {
    animator.defaultState = state;
    animator.play(state);
    return animator;
}

} // namespace spellbough::characters
