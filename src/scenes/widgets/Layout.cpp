/*
 * Makes the containers that screens are put together from: stretched layers, pinned nodes, a
 * backdrop with clouds and a scrolling grid. Two private components do the work of each frame: one
 * moves a cloud and brings it round again, the other fits the scroll thumb to the view's offset.
 * Both read the current sizes every time, so they keep up when a parent or its content is resized.
 */
#include "scenes/widgets/Layout.h"

#include "scenes/widgets/Basics.h"

namespace spellbough::widgets {
namespace {

/// Carries a cloud across its parent and round again.
class Drift : public Component {
public:
    explicit Drift(float unitsPerSecond) : speed_(unitsPerSecond) {}

    void onUpdate(float dt) override {
        // Half of both widths together is how far from the centre a cloud has just left its
        // parent. A parent 1080 wide and a cloud of 320 give 700.
        const float edge = (node().parent()->size().x + node().size().x) / 2;
        const Vec2 next = node().anchoredPosition() + Vec2(speed_ * dt, 0);
        // Only the right side wraps, so the speed has to be positive.
        node().setAnchoredPosition({next.x > edge ? -edge : next.x, next.y});
    }

private:
    float speed_;
};

/// Shows which share of a scroll view's content is in the window.
class ScrollThumb : public Component {
public:
    explicit ScrollThumb(ScrollView& scrolled) : view_(scrolled) {}

    void onLateUpdate(float /*dt*/) override {
        constexpr float width = 10;
        constexpr float shortest = 70;
        const float range = view_->maxOffset();
        // Hidden by alpha while the node stays active, so that this update can show the thumb
        // again when the content grows. A range of one unit or less counts as nothing to scroll.
        node().alpha = range > 1 ? 1 : 0;
        if (range <= 1) return;

        const float window = view_->node().size().y;
        // The thumb takes the same share of the window as the window takes of the content. A
        // window of 600 with a range of 600 gives 300; with a range of 6000 it would be about 55,
        // so the minimum of 70 applies.
        const float length = std::max(shortest, window * window / (window + range));
        // Clamped so that an offset beyond either end leaves the thumb at that end of its track.
        const float progress = std::clamp(view_->offset() / range, 0.f, 1.f);
        node().setSize({width, length}).setAnchoredPosition({-2, -progress * (window - length)});
    }

private:
    Handle<ScrollView> view_;
};

void addCloud(Node& sky, int index) {
    struct Cloud {
        Vec2 start;
        float width, speed, opacity;
    };
    constexpr Cloud clouds[] = {
        {{-330, -300}, 320, 8, 0.2f}, {{350, -420}, 300, 11, 0.22f}, {{90, -780}, 230, 5, 0.18f}};
    const int kind = index % static_cast<int>(std::size(clouds));
    const Cloud& cloud = clouds[kind];
    // After the three clouds are used up they repeat, each round shifted so that copies do not
    // coincide. Index 4 is kind 1 again, moved by three steps, (-510, 180).
    const Vec2 stagger = Vec2(-170, 60) * static_cast<float>(index - kind);

    Image& image = picture(sky, "scenery/cloud-" + std::to_string(kind), cloud.start + stagger, cloud.width);
    image.color.a = cloud.opacity;
    image.node().setAnchor(anchor::top).add<Drift>(cloud.speed);
}

} // namespace

Node& layer(Node& parent, std::string name) {
    return parent.addChild(std::move(name)).stretch();
}

Node& aboveBanner(Node& parent, std::string name) {
    return layer(parent, std::move(name)).setOffsets({0, bannerHeight}, {0, 0});
}

Node& pinned(Node& parent, std::string name, Vec2 point, Vec2 position, Vec2 size) {
    return parent.addChild(std::move(name), position, size).setAnchor(point);
}

Image& backdrop(Node& parent, const std::string& scenery, int clouds) {
    Image& image = layer(parent, "backdrop").add<Image>(Art("scenery/" + scenery)).fitted(Image::Fit::Cover);
    for (int i = 0; i < clouds; ++i) addCloud(image.node(), i);
    return image;
}

ScrollList scrollList(Node& parent, std::string name, Vec2 position, Vec2 size, Vec2 cellSize, float spacing) {
    auto& view = parent.addChild(std::move(name), position, size).add<ScrollView>();
    // Anchored to both top corners with its pivot at the top, the content follows the view's width
    // and grows downwards from its top edge.
    Node& content = view.node().addChild("content").setPivot(anchor::top).setAnchors(anchor::topLeft, anchor::topRight);
    view.content = content;

    auto& grid = content.add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(spacing);
    grid.padding.top = grid.padding.bottom = spacing / 2;
    grid.alignment = anchor::top;
    grid.fitsContent = true;

    addScrollThumb(view);
    return {view, content, grid};
}

void addScrollThumb(ScrollView& view) {
    // It has no size yet: ScrollThumb sets size and place in its update.
    Node& thumb = disc(view.node(), "thumb", {0, 0}, {0, 0}, palette::slate.withAlpha(0.55f)).node();
    thumb.setAnchor(anchor::topRight).setPivot(anchor::topRight).add<ScrollThumb>(view);
}

} // namespace spellbough::widgets
