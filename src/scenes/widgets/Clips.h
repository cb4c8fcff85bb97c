#pragma once

#include "engine/anim/Animator.h"

/// Small motions that many screens share. Each moves the node at `path` below its Animator.
namespace spellbough::widgets::clips {

/// Grows from nothing with an overshoot, after a delay.
Clip popIn(const std::string& path = {}, float delay = 0);
/// Swells a little and shrinks to nothing.
Clip popOut(const std::string& path = {});
/// One quick bounce in size.
Clip pop(const std::string& path = {}, float peak = 1.18f);
/// From side to side: no.
Clip shake(const std::string& path = {}, float distance = 22);
/// Swells and rocks: look here.
Clip wiggle(const std::string& path = {});
/// Breathes without end.
Clip pulse(const std::string& path = {}, float peak = 1.06f, float period = 1.4f);
/// Floats up and down without end.
Clip bob(const std::string& path = {}, float height = 12, float period = 2.4f);
/// Turns clockwise without end.
Clip spin(const std::string& path = {}, float period = 30);
Clip fadeIn(const std::string& path = {}, float seconds = 0.25f);
Clip fadeOut(const std::string& path = {}, float seconds = 0.25f);

} // namespace spellbough::widgets::clips

namespace spellbough::widgets {

/// Plays a clip on a node each time the node becomes active.
Animator& autoplay(Node& node, Clip clip);

/// Gives a control of a heads-up display the states "Show" (after `showDelay`), "Hide", "Click", "Warning", "NoEnough"
/// and "AddWord". None of them moves the node, so it may be placed or re-parented at any time.
Animator& animateControl(Node& control, float showDelay = 0);

} // namespace spellbough::widgets
