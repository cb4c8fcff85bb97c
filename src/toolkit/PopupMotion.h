#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"

/// How popups, cards and buttons come and go. A popup is a node whose child 0 is a dim layer and child 1 a card.
///
/// Presses follow one rule, however a card moves. A card takes none until it has come in, and none from the moment it
/// begins to close; its dim layer takes them meanwhile. For a double click's span after the dim layer has gone, a clear
/// stand-in keeps them at its place. So the second click of a quick double click presses nothing that has come under
/// the same spot: neither a button of a card that is coming in or going, nor what a card uncovered.
namespace spellbough {

/// What the seconds of a motion count: game time, which stands still while the game is paused, or real time.
enum class MotionTime { Game, Real };

/// The longest gap between the two clicks of a double click, in real time.
inline constexpr float doubleClickSeconds = 0.35f;

/// Activates a node, clear and at `fromScale`, then fades it in while it grows to full size with an overshoot.
void growIn(Node& node, float seconds, float fromScale = 0);
/// Fades a node out while it shrinks. It stays active.
void shrinkOut(Node& node, float seconds, float toScale = 0, Ease shrinking = Ease::OutQuad,
               MotionTime time = MotionTime::Game);

/// Keeps presses off a card, and everything on it, for the `seconds` that it takes to come in. A card that begins to
/// close before then stays without presses.
void takePressesOnceIn(Node& card, float seconds, MotionTime time = MotionTime::Game);
/// A card that begins to close takes no more presses, also none that `takePressesOnceIn` would give back.
void dropPresses(Node& card);
/// For a card that an Animator moves: each of the `opening` states gives the card its presses once it has played for
/// `seconds`, and every other state takes them away as it starts.
void takePressesAsPlayed(Animator& animator, Node& card, float seconds, std::vector<std::string> opening);
/// Keeps the presses at a dim layer's place for a double click's span after it has gone, through a clear stand-in just
/// above the popup that holds it. A popup drawn above the stand-in, or the dim layer back again, takes them as usual.
void keepPressesAfterGone(Node& dim);

/// Activates a popup, fades its dim layer in and grows its card in. The card takes presses once it has grown in.
void openPopup(Node& popup, float seconds, float fromScale);
/// Fades the dim layer out and shrinks the card out. The caller deactivates the popup once the time is up. Until then
/// the card takes no more presses and the dim layer keeps them, and after that its stand-in does for a moment.
void closePopup(Node& popup, float seconds, float toScale, Ease shrinking = Ease::OutQuad,
                MotionTime time = MotionTime::Game);

} // namespace spellbough
