#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/widgets/Palette.h"

/// A button's node is named after its handler and is free to be moved, scaled and faded. Its child 0, "face", holds
/// all that is drawn and dips under a press. A button that is not `interactable` fades by itself.
namespace spellbough::widgets {

constexpr Vec2 wideButtonSize{560, 150};

/// A chunky disc with an icon.
Button& roundButton(Node& parent, std::string name, const std::string& iconName, Vec2 position,
                    Color color = palette::cream, float diameter = 124);
/// A see-through disc with a white icon, for the top of a screen.
Button& glassButton(Node& parent, std::string name, const std::string& iconName, Vec2 position);
/// A glossy pill with a caption, and an icon before it if one is named ("video", or a picture such as "ui/coin").
Button& wideButton(Node& parent, std::string name, std::string caption, Vec2 position, Color color = palette::coral,
                   Vec2 size = wideButtonSize, const std::string& iconName = {});
/// Quiet words on a card, for declining what its main button offers.
Button& textButton(Node& parent, std::string name, std::string caption, Vec2 position);

/// A cross on the top right corner of a card.
Button& closeButton(Node& card, std::string name);
/// A round button for something bought. Child 1 is the price tag; child 2 is a hidden badge whose child 0 is the Text
/// of the free count.
Button& priceButton(Node& parent, std::string name, const std::string& iconName, Vec2 position, int price);
/// A button with an empty face of this size, to be drawn by the caller: a tile, a tab, a character.
Button& plainButton(Node& parent, std::string name, Vec2 position, Vec2 size);

/// The caption of a wide button.
Text& captionOf(const Button& button);
/// Repaints a round or wide button, with its lip, icon and caption to match.
void recolor(const Button& button, Color color);

/// A switch is two buttons in one place, of which its owner keeps exactly one active.
struct Switch {
    Button& whileOn;
    Button& whileOff;
};
/// The names are the handlers called by a press while it is on and while it is off. It starts on.
Switch toggleSwitch(Node& parent, std::string nameWhileOn, std::string nameWhileOff, Vec2 position);

} // namespace spellbough::widgets
