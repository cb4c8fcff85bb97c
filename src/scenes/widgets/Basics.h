#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Text.h"
#include "scenes/widgets/Palette.h"

namespace spellbough::widgets {

/// One centred line, in a node named "label". Given a width, it shrinks to stay within it.
Text& label(Node& parent, std::string text, Vec2 position, float size = 48, Color color = palette::ink,
            float width = 0);
/// A white, spaced and shadowed line that reads over scenery, in a node named "heading".
Text& heading(Node& parent, std::string text, Vec2 position, float size = 64, float width = 960);
/// Centred text that wraps in a box and shrinks if it must, in a node named "paragraph".
Text& paragraph(Node& parent, std::string text, Vec2 position, Vec2 box, float size = 44, Color color = palette::ink);

/// art/icon/`name`.svg, tinted, in a node named "icon".
Image& icon(Node& parent, const std::string& name, Vec2 position, float size = 64, Color color = palette::ink);
/// Any picture, such as "ui/coin", in a node named "picture". A width of 0 keeps the file's own.
Image& picture(Node& parent, Art art, Vec2 position, float width = 0);

/// A flat rounded rectangle: a row or a well on a card.
Image& panel(Node& parent, std::string name, Vec2 position, Vec2 size, Color color = palette::sand, float radius = 32);
/// A flat circle, or a pill when the size is not square.
Image& disc(Node& parent, std::string name, Vec2 position, Vec2 size, Color color);
/// A rounded block standing on a darker lip. The node's own Image is the lip; its child 0, "top", is the surface.
Node& slab(Node& parent, std::string name, Vec2 position, Vec2 size, Color color = palette::cream, float radius = 40);

} // namespace spellbough::widgets
