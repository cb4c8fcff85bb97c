#pragma once

#include "engine/anim/Animator.h"

/// What the characters are put together with. A character is drawn at the size of its art inside a child named "rig",
/// whose scale fits it to the size asked for.
namespace spellbough::characters {

struct Rig {
    Node& root;
    Node& bones;
};
Rig addRig(Node& parent, std::string name, Vec2 position, Vec2 artSize, float scale);

/// A node showing art/character/`art`.svg, which turns and scales about `pivot`.
Node& piece(Node& parent, std::string name, const std::string& art, Vec2 position, Vec2 pivot = anchor::center);

enum class Eyes { Open, Shut, Happy };
struct Glance {
    float time;
    Eyes eyes;
};
/// A bone named "eyes" with a pair for each mood.
void addEyes(Node& parent, Vec2 position, float distance, float scale = 1);
/// Switches the eyes below the bone at `path` from mood to mood.
Clip& look(Clip& clip, const std::string& path, std::initializer_list<Glance> glances);

/// Scales a bone by `height` and the other way in width, as soft things do.
Clip& squash(Clip& clip, const std::string& path, const Curve& height);
/// Swings from `from` to `to` and back `count` times in `duration`.
Curve swing(float from, float to, float duration, int count = 1);

/// Makes `state` the default and starts it.
Animator& startWith(Animator& animator, const std::string& state);

} // namespace spellbough::characters
