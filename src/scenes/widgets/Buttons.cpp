/*
 * Builds the buttons and switches of the interface in layers. plainButton makes the node that is
 * pressed and its "face"; round and wide buttons add a slab named "body" to the face and put icon
 * and caption on its surface, "top". captionOf and recolor find these parts again by name, so the
 * names and nesting must change together with them. Two small components keep the look current
 * each frame.
 */
#include "scenes/widgets/Buttons.h"

#include "scenes/widgets/Basics.h"
#include "scenes/widgets/Meters.h"

namespace spellbough::widgets {
namespace {

/// A smaller button keeps its look and is given this much to press.
constexpr float smallestTarget = 100;

// Dims the face, not the button's node, so the node's own alpha stays free for other animations.
class FadeWhenUnavailable : public Component {
public:
    explicit FadeWhenUnavailable(Button& watched) : button_(watched) {}

    void onStart() override { show(); }
    void onLateUpdate(float /*dt*/) override { show(); }

private:
    void show() {
        // Alpha is written only when availability changes, so other changes to the face's alpha
        // last until then. A button or face that is gone is passed over.
        if (!button_ || !button_->face || button_->interactable == shownAvailable_) return;
        shownAvailable_ = button_->interactable;
        button_->face->alpha = shownAvailable_ ? 1 : 0.45f;
    }

    Handle<Button> button_;
    // Matches a face at full alpha, so a button that starts out available is left untouched.
    bool shownAvailable_ = true;
};

/// Keeps an icon just before a caption that may change, with the pair centred.
class IconBeforeCaption : public Component {
public:
    IconBeforeCaption(Node& leading, Text& following) : icon_(leading), caption_(following) {}

    void onStart() override { place(); }
    void onLateUpdate(float /*dt*/) override { place(); }

private:
    void place() {
        // With a caption 200 wide and an icon of 50 the gap is 14: the icon is centred at -107 and
        // the caption at 32, so the pair spans -132 to 132. An empty caption takes no gap.
        const float textWidth = caption_->bounds().size().x;
        const float gap = caption_->text.empty() ? 0 : icon_->size().x * 0.28f;
        icon_->setAnchoredPosition({-(textWidth + gap) / 2, 0});
        caption_->node().setAnchoredPosition({(icon_->size().x + gap) / 2, 0});
    }

    Handle<Node> icon_;
    Handle<Text> caption_;
};

/// Gives the button a pill with a lip, and returns its surface.
Node& addBody(const Button& button, Vec2 size, Color color) {
    return slab(*button.face, "body", {0, 0}, size, color, size.y / 2).child(0);
}

void addGloss(Node& surface, Vec2 size) {
    Node& gloss = disc(surface, "gloss", {0, 0}, {0, 0}, palette::white.withAlpha(0.17f)).node();
    // Anchors make the gloss a band across the upper part of the surface, whatever its size. The
    // offsets keep it clear of the round ends, by 60 on each side at a height of 150.
    gloss.setAnchors({0, 0.735f}, {1, 0.915f}).setOffsets({size.y * 0.4f, 0}, {-size.y * 0.4f, 0});
}

// One side multiplies both offsets: while on, the word stands at -38 and the knob at 51; while
// off, they swap sides. The parts hang from "track", not "body", so captionOf and recolor do not
// apply here.
Button& switchSide(Node& parent, std::string name, Vec2 position, bool on) {
    constexpr Vec2 size{190, 88};
    const float side = on ? 1 : -1;
    const Color color = on ? palette::leaf : Color::hex(0x8a90a8);
    Button& button = plainButton(parent, std::move(name), position, size);
    Node& track = disc(*button.face, "track", {0, 0}, size, color).shadedTo(mix(color, palette::white, 0.08f)).node();
    label(track, on ? "ON" : "OFF", {-38 * side, 0}, 32, palette::white);
    Node& knob = slab(track, "knob", {51 * side, 0}, {70, 72}, palette::cream, 35).child(0);
    icon(knob, on ? "check" : "close", {0, 0}, 36, color);
    return button;
}

} // namespace

Button& plainButton(Node& parent, std::string name, Vec2 position, Vec2 size) {
    // The limit works on each axis: a switch of 190 by 88 can be pressed over 190 by 100, while
    // its face keeps 190 by 88.
    Node& node = parent.addChild(std::move(name), position, glm::max(size, smallestTarget));
    auto& button = node.add<Button>();
    button.face = node.addChild("face").stretch().setSize(size);
    node.add<FadeWhenUnavailable>(button);
    return button;
}

Button& roundButton(Node& parent, std::string name, const std::string& iconName, Vec2 position, Color color,
                    float diameter) {
    Button& button = plainButton(parent, std::move(name), position, Vec2(diameter));
    // The extra 6% of height makes up for the lip. At a diameter of 124 the body is about 131 high
    // and its lip about 9, which leaves a surface that is nearly a circle.
    Node& surface = addBody(button, {diameter, diameter * 1.06f}, color);
    icon(surface, iconName, {0, 0}, diameter * 0.58f, palette::textOn(color));
    return button;
}

Button& glassButton(Node& parent, std::string name, const std::string& iconName, Vec2 position) {
    constexpr Vec2 size{104};
    Button& button = plainButton(parent, std::move(name), position, size);
    icon(disc(*button.face, "glass", {0, 0}, size, palette::glass).node(), iconName, {0, 0}, 64, palette::white);
    return button;
}

Button& wideButton(Node& parent, std::string name, std::string caption, Vec2 position, Color color, Vec2 size,
                   const std::string& iconName) {
    Button& button = plainButton(parent, std::move(name), position, size);
    Node& surface = addBody(button, size, color);
    addGloss(surface, size);

    const float iconSize = iconName.empty() ? 0 : size.y * 0.48f;
    // What the round ends and the icon leave for the caption, which shrinks to fit. At 560 by 150
    // that is 470, or about 384 with an icon of 72.
    const float room = size.x - size.y * 0.6f - iconSize * 1.2f;
    Text& text = label(surface, std::move(caption), {0, 0}, std::max(36.f, size.y * 0.39f), palette::white, room);
    text.spaced(0.05f).shadowed({0, -3});
    if (!iconName.empty()) {
        // A slash marks a picture with colours of its own. Its node is named "picture", so
        // recolor, which looks for "icon", does not tint it.
        const bool isPicture = iconName.find('/') != std::string::npos;
        Image& image =
            isPicture ? picture(surface, iconName, {0, 0}, iconSize) : icon(surface, iconName, {0, 0}, iconSize);
        surface.add<IconBeforeCaption>(image.node(), text);
    }
    // Comes last because it sets the colours of the caption and icon made above.
    recolor(button, color);
    return button;
}

Button& textButton(Node& parent, std::string name, std::string caption, Vec2 position) {
    constexpr Vec2 size{420, smallestTarget};
    Button& button = plainButton(parent, std::move(name), position, size);
    label(*button.face, std::move(caption), {0, 0}, 42, palette::slate, size.x).spaced(0.05f);
    return button;
}

Button& closeButton(Node& card, std::string name) {
    Button& button = roundButton(card, std::move(name), "close", {-24, -24}, palette::slate, 104);
    // Moves the origin to the card's corner, so the offset of -24, -24 places the button just
    // inside it.
    button.node().setAnchor(anchor::topRight);
    return button;
}

Button& priceButton(Node& parent, std::string name, const std::string& iconName, Vec2 position, int price) {
    Button& button = roundButton(parent, std::move(name), iconName, position);
    // Tag and badge follow the face as children 1 and 2, so their order matters. Hanging from the
    // node and not the face, they do not fade with it.
    tag(button.node(), std::to_string(price), {0, -72}, 132, "ui/coin");
    badge(button.node(), "0").setActive(false);
    return button;
}

Text& captionOf(const Button& button) {
    return *button.face->at("body/top/label").get<Text>();
}

// Works for buttons with a "body". Icon and caption are optional, and the gloss needs no change,
// being translucent white.
void recolor(const Button& button, Color color) {
    Node& body = button.face->at("body");
    Node& surface = body.at("top");
    const Color content = palette::textOn(color);
    body.get<Image>()->color = palette::lipOf(color);
    surface.get<Image>()->color = color;
    if (Node* symbol = surface.find("icon")) symbol->get<Image>()->color = content;
    if (Node* caption = surface.find("label")) {
        Text& text = *caption->get<Text>();
        text.color = content;
        // Only white text keeps its shadow; on a dark caption it is made fully transparent.
        text.shadowColor = palette::lipOf(color).withAlpha(content == palette::white ? 0.8f : 0);
    }
}

Switch toggleSwitch(Node& parent, std::string nameWhileOn, std::string nameWhileOff, Vec2 position) {
    Node& holder = parent.addChild("switch", position);
    // Both sides lie in the same place, so one must be hidden whenever the other is shown.
    const Switch sides{switchSide(holder, std::move(nameWhileOn), {0, 0}, true),
                       switchSide(holder, std::move(nameWhileOff), {0, 0}, false)};
    sides.whileOff.node().setActive(false);
    return sides;
}

} // namespace spellbough::widgets
