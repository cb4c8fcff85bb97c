#pragma once

#include "engine/anim/Animator.h"
#include "scenes/widgets/Palette.h"

namespace spellbough::widgets {

struct Popup {
    /// Fills the parent. Child 0 is the dim layer and child 1 the card.
    Node& root;
    Node& card;
};

/// A cream card over a dim layer, active and at rest. The title, unless empty, is the Text at "title/label" on a plate
/// across the card's top edge; keep the card's top 110 units clear of content.
Popup popup(Node& parent, std::string title, Vec2 size, Color accent = palette::coral);

/// A node named "dim" that darkens the parent and swallows presses. Fade it by the node's alpha: its Image carries the
/// dark colour.
Node& dimLayer(Node& parent);
/// The card alone, in a node named "card".
Node& card(Node& parent, std::string title, Vec2 position, Vec2 size, Color accent = palette::coral);

/// For a popup whose owner does not tween it: gives the root the real-time states "Show", which plays at each
/// activation, and "Hide", which ends with the event "hidden". The card takes presses once it has grown in, and none
/// from the moment it begins to hide; meanwhile the dim layer takes them.
Animator& animatePopup(Node& root);

} // namespace spellbough::widgets
