#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/widgets/Palette.h"

namespace spellbough::widgets {

constexpr Vec2 counterSize{290, 100};

struct Counter {
    /// Child 0 is the item's picture and child 1 the number.
    Node& root;
    Text& value;
};
/// A see-through pill with an item and how many of it the player has.
Counter counterPill(Node& parent, std::string name, Vec2 position, Art item = "ui/coin");

struct CounterButton {
    Button& button;
    Text& value;
};
/// A counter pill, with the same children, that ends in a green plus and can be pressed.
CounterButton counterButton(Node& parent, std::string name, Vec2 position, Art item = "ui/coin");

struct ProgressBar {
    /// The track. Markers go here.
    Node& root;
    /// Set its `fillAmount`; it starts empty.
    Image& fill;
};
/// On a cream card pass palette::sand as the track.
ProgressBar progressBar(Node& parent, std::string name, Vec2 position, Vec2 size, Color color = palette::leaf,
                        Color track = palette::glass);

/// A small disc named "badge" on the parent's top right corner. Child 0 is its Text.
Node& badge(Node& parent, std::string text, Color color = palette::coral);
/// A badge with a drawn exclamation mark that beats for attention. It starts active.
Node& notificationDot(Node& parent);
/// A dark pill named "tag" with a Text as child 0, after a small picture if one is given.
Node& tag(Node& parent, std::string text, Vec2 position, float width = 132, Art item = {});

} // namespace spellbough::widgets
