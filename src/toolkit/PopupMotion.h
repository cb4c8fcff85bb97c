#pragma once

#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"

/// How popups, cards and buttons come and go. A popup is a node whose child 0 is a dim layer and child 1 a card.
namespace spellbough {

/// What the seconds of a motion count: game time, which stands still while the game is paused, or real time.
enum class MotionTime { Game, Real };

/// Activates a node, clear and at `fromScale`, then fades it in while it grows to full size with an overshoot.
void growIn(Node& node, float seconds, float fromScale = 0);
/// Fades a node out while it shrinks. It stays active.
void shrinkOut(Node& node, float seconds, float toScale = 0, Ease shrinking = Ease::OutQuad,
               MotionTime time = MotionTime::Game);

/// Keeps presses off a card, and everything on it, for the `seconds` that it takes to come in: the dim layer under it
/// takes them meanwhile, so that the second click of a quick double click that opened it presses nothing that has
/// come under the same spot. A card that begins to close before then stays without presses.
void takePressesOnceIn(Node& card, float seconds, MotionTime time = MotionTime::Game);
/// Takes a card's presses away for good, also those that `takePressesOnceIn` would give back.
void dropPresses(Node& card);

/// Activates a popup, fades its dim layer in and grows its card in. The card takes presses once it has grown in.
void openPopup(Node& popup, float seconds, float fromScale);
/// Fades the dim layer out and shrinks the card out. The caller deactivates the popup once the time is up. Until then
/// the card takes no more presses and the dim layer keeps them, so that a quick second click on the button that closed
/// the popup presses neither that button again nor what lies under the popup.
void closePopup(Node& popup, float seconds, float toScale, Ease shrinking = Ease::OutQuad,
                MotionTime time = MotionTime::Game);

} // namespace spellbough
