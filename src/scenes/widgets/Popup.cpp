/*
 * Puts together a popup from a root that fills its parent, a dim layer and a card with an optional
 * title plate. The dim layer goes in first, so the card lies over it and is child 1, which is
 * where animatePopup looks for it. Motion is a separate step, to be called on a finished root, so
 * an owner that moves the popup itself can leave it out.
 */
#include "scenes/widgets/Popup.h"

#include "engine/ui/PointerTarget.h"
#include "scenes/widgets/Basics.h"
#include "scenes/widgets/Layout.h"
#include "toolkit/PopupMotion.h"

namespace spellbough::widgets {
namespace {

/// Two leaves that peep out from behind one end of a title plate.
void addSprig(Node& card, float x) {
    // Mirrors the lean, so that the leaves at both ends of the plate point away from its middle.
    // They turn about their lower ends, which stay at one spot.
    const float side = x < 0 ? -1 : 1;
    for (const auto& [angle, width] : {std::pair{24.f, 58.f}, {68.f, 46.f}}) {
        Node& leaf = picture(card, "character/logo_leaf", {x, 34}, width).node();
        leaf.setAnchor(anchor::top).setPivot(anchor::bottom).setRotation(-side * angle);
    }
}

void addTitle(Node& card, std::string title, Color accent) {
    const float width = std::min(card.size().x - 240, 640.f);
    // Both sprigs go in before the plate, which therefore covers their lower ends. On a card 860
    // wide the plate is 620 wide and the sprigs stand at -276 and 276, each 34 units in from its
    // end.
    addSprig(card, 34 - width / 2);
    addSprig(card, width / 2 - 34);
    Node& plate = slab(card, "title", {0, -4}, {width, 128}, accent, 44).setAnchor(anchor::top);
    label(plate, std::move(title), {0, 4}, 58, palette::textOn(accent), width - 70).spaced(0.05f);
}

} // namespace

Node& dimLayer(Node& parent) {
    // Far wider than the screen, so that it still covers it while a parent is scaled or inset.
    Node& dim = parent.addChild("dim").stretch(-600);
    dim.add<Image>(palette::dim);
    dim.add<PointerTarget>();
    keepPressesAfterGone(dim);
    return dim;
}

Node& card(Node& parent, std::string title, Vec2 position, Vec2 size, Color accent) {
    Node& sheet = slab(parent, "card", position, size, palette::cream, 60);
    // Changes the slab's own Image only; the cream face is a child with its own colour.
    sheet.get<Image>()->color = Color::hex(0xd9cdb4);
    sheet.add<PointerTarget>();
    if (!title.empty()) addTitle(sheet, std::move(title), accent);
    return sheet;
}

Popup popup(Node& parent, std::string title, Vec2 size, Color accent) {
    Node& root = layer(parent, "popup");
    dimLayer(root);
    // Raises the card by 32.5 units, half of the way to the middle of the space above the banner.
    return {root, card(root, std::move(title), {0, bannerHeight / 4}, size, accent)};
}

Animator& animatePopup(Node& root) {
    // The clips find the card by the name it has now, so renaming it after this call would leave
    // them without their target.
    const std::string& sheet = root.child(1).name;
    auto& animator = root.ensure<Animator>();
    animator.realTime = true;
    animator.add("Show", Clip()
                             .alpha("dim", {{0, 0}, {0.25f, 1}})
                             .alpha(sheet, {{0, 0}, {0.18f, 1}})
                             .scale(sheet, {{0, 0.8f}, {0.35f, 1, Ease::OutBack}}));
    // The event shares its time with the last keys, so whoever waits for it finds the popup fully
    // faded.
    animator.add("Hide", Clip()
                             .alpha("dim", {{0, 1}, {0.25f, 0}})
                             .alpha(sheet, {{0.08f, 1}, {0.25f, 0}})
                             .scale(sheet, {{0, 1}, {0.25f, 0.8f, Ease::InBack}})
                             .event(0.25f, "hidden"));
    animator.defaultState = "Show";
    // The 0.35 is the length of the card's growth in "Show"; change both together, or the card
    // takes presses too early or too late.
    takePressesAsPlayed(animator, root.child(1), 0.35f, {"Show"});
    return animator;
}

} // namespace spellbough::widgets
