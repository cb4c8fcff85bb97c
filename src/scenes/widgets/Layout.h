#pragma once

#include "engine/render/Image.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"

/// The pieces that every screen is made of. Each function adds one last child to `parent`. Lengths are canvas units,
/// and a position runs from the parent's centre with y up; `node.setAnchor(anchor::topLeft)` afterwards measures the
/// same position from that corner instead.
namespace spellbough::widgets {

/// The strip along the bottom of the screen that belongs to the banner.
constexpr float bannerHeight = 130;
/// From the top and side edges of the screen to the centre of a corner button.
constexpr float cornerInset = 90;

/// An empty node that fills its parent.
Node& layer(Node& parent, std::string name);
/// An empty node that fills its parent except for the banner's strip.
Node& aboveBanner(Node& parent, std::string name);
/// An empty node placed from a point of its parent, such as anchor::bottom.
Node& pinned(Node& parent, std::string name, Vec2 point, Vec2 position, Vec2 size = {0, 0});

/// Covers the parent with the landscape art/scenery/`scenery`.svg, with drifting clouds over its painted ones.
Image& backdrop(Node& parent, const std::string& scenery, int clouds = 1);

struct ScrollList {
    ScrollView& view;
    /// Add rows here: they are sized and placed for you.
    Node& content;
    GridLayout& grid;
};
/// A vertical list with a scroll thumb. It has as many columns as cells fit its width.
ScrollList scrollList(Node& parent, std::string name, Vec2 position, Vec2 size, Vec2 cellSize, float spacing = 20);

/// Gives a vertical scroll view a thin thumb along its right edge, shown while there is something to scroll.
void addScrollThumb(ScrollView& view);

} // namespace spellbough::widgets
