/*
 * Makes the basic nodes that other widgets are composed of, each a child with one Text or Image;
 * slab stacks two panels to look raised.
 */
#include "scenes/widgets/Basics.h"

namespace spellbough::widgets {

Text& label(Node& parent, std::string text, Vec2 position, float size, Color color, float width) {
    return parent.addChild("label", position, {width, size * 1.4f}).add<Text>(std::move(text), size, color);
}

Text& heading(Node& parent, std::string text, Vec2 position, float size, float width) {
    Text& line = label(parent, std::move(text), position, size, palette::white, width);
    // Renamed after label has made it, so a search for "label" does not find a heading.
    line.node().name = "heading";
    return line.spaced(0.05f).shadowed({0, -size / 16}, palette::ink.withAlpha(0.35f));
}

Text& paragraph(Node& parent, std::string text, Vec2 position, Vec2 box, float size, Color color) {
    return parent.addChild("paragraph", position, box).add<Text>(std::move(text), size, color).wrapped();
}

Image& icon(Node& parent, const std::string& name, Vec2 position, float size, Color color) {
    return parent.addChild("icon", position, Vec2(size)).add<Image>(Art("icon/" + name), color);
}

Image& picture(Node& parent, Art art, Vec2 position, float width) {
    // Height follows width to keep the proportions: art of 200 by 100 at a width of 50 becomes 50
    // by 25.
    const Vec2 size = width > 0 ? art.size() * (width / art.size().x) : art.size();
    return parent.addChild("picture", position, size).add<Image>(art);
}

Image& panel(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, float radius) {
    return parent.addChild(std::move(name), position, size).add<Image>(color).rounded(radius);
}

Image& disc(Node& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    return parent.addChild(std::move(name), position, size).add<Image>(color).circle();
}

Node& slab(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, float radius) {
    // The lip is 7% of the height, kept between 6 and 14: a height of 150 gives 10.5, 40 gives 6
    // and 300 gives 14.
    const float lip = std::clamp(size.y * 0.07f, 6.f, 14.f);
    // The whole block is painted in the lip's colour, and the surface covers all but a strip at
    // the bottom. The surface must stay the first child, since callers fetch it with child(0).
    Node& base = panel(parent, std::move(name), position, size, palette::lipOf(color), radius).node();
    // A hair wider than the lip, whose soft edge would otherwise show as a dark fringe.
    panel(base, "top", {0, 0}, size, color, radius).node().stretch().setOffsets({-0.5f, lip}, {0.5f, 1});
    return base;
}

} // namespace spellbough::widgets
