/*
 * Draws small status pieces from discs, pictures and labels: counters, a progress bar, badges and
 * tags. The larger ones start from the smaller: a counter button is a finished counter pill with
 * its number narrowed and a plus added, and the notification dot shares its disc with the badge.
 * Children are added in a fixed order, since the header promises some of them by index.
 */
#include "scenes/widgets/Meters.h"

#include "scenes/widgets/Basics.h"
#include "scenes/widgets/Clips.h"

namespace spellbough::widgets {

Counter counterPill(Node& parent, std::string name, Vec2 position, Art item) {
    Node& root = disc(parent, std::move(name), position, counterSize, palette::glass).node();
    picture(root, item, {-95, 0}, 82);
    // The picture ends at x = -54 and the number's box runs from -46 to 118, so a change to one
    // needs a look at the other.
    return {root, label(root, "0", {36, 0}, 48, palette::white, 164)};
}

CounterButton counterButton(Node& parent, std::string name, Vec2 position, Art item) {
    auto [root, value] = counterPill(parent, std::move(name), position, item);
    // Makes room for the plus, whose disc begins at x = 74: the number's box now runs from -46 to
    // 70. Its left edge and height stay as they were.
    value.node().setAnchoredPosition({12, 0}).setSize({116, value.node().size().y});
    Node& plus = disc(root, "plus", {103, 0}, {58, 58}, palette::leaf).node();
    icon(plus, "plus", {0, 0}, 40, palette::white);

    auto& button = root.add<Button>();
    button.face = plus;
    return {button, value};
}

ProgressBar progressBar(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, Color track) {
    Node& root = disc(parent, std::move(name), position, size, track).node();
    Image& fill = disc(root, "fill", {0, 0}, size, color);
    // Insets the fill by a tenth of the bar's height, in whole units, so that the track shows
    // around it. A bar 76 high gets 8.
    fill.node().stretch(std::round(size.y * 0.1f));
    fill.fillAmount = 0;
    return {root, fill};
}

namespace {

Node& badgeDisc(Node& parent, Color color) {
    return disc(parent, "badge", {-14, -12}, {54, 54}, color).node().setAnchor(anchor::topRight);
}

} // namespace

Node& badge(Node& parent, std::string text, Color color) {
    Node& root = badgeDisc(parent, color);
    label(root, std::move(text), {0, 0}, 34, palette::textOn(color), 46);
    return root;
}

Node& notificationDot(Node& parent) {
    constexpr Color color = palette::coral;
    Node& dot = badgeDisc(parent, color);
    icon(dot, "alert", {0, 0}, 34, palette::textOn(color));
    // Two swells, the second weaker, are over after 0.65 seconds; the last key holds the dot still
    // until 1.8 before the loop starts again.
    autoplay(dot, Clip().scale("", {{0, 1}, {0.15f, 1.22f}, {0.3f, 1}, {0.45f, 1.14f}, {0.65f, 1}, {1.8f, 1}}).loop());
    return dot;
}

Node& tag(Node& parent, std::string text, Vec2 position, float width, Art item) {
    constexpr float height = 48;
    const float itemRoom = item ? 36 : 0;
    Node& root = disc(parent, "tag", position, {width, height}, palette::ink).node();
    // Added before the picture so that the Text is child 0 either way. At a width of 132 with an
    // item, the text gets 76 units centred at 18, and the picture sits at -42, in the pill's round
    // left end.
    label(root, std::move(text), {itemRoom / 2, 0}, 32, palette::white, width - itemRoom - 20);
    if (item) picture(root, item, {(height - width) / 2, 0}, 36);
    return root;
}

} // namespace spellbough::widgets
