/*
 * Lays out a dictionary entry in three bands: the title on top, a scrolling well in the middle and
 * the source row below. The texts are filled in later through the references returned, so
 * FollowText measures the definitions each frame and fits the scrolled content to them.
 */
#include "scenes/dictionary/DefinitionSheet.h"

#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

constexpr float titleHeight = 130;
constexpr float sourceHeight = 76;
constexpr float sideMargin = 26;
constexpr Vec2 textInset{36, 18};

/// Keeps the content of a scroll view as tall as its text, and starts a new text from the top.
class FollowText : public Component {
public:
    explicit FollowText(Text& followed) : text_(followed) {}

    // Needs a ScrollView with its content set on the same node.
    void onLateUpdate(float /*dt*/) override {
        const float height = text_->bounds().size().y + textInset.y;
        auto& view = *node().get<ScrollView>();
        // Without this return the view would jump back to the top each frame and the reader could
        // never scroll.
        if (std::abs(height - view.content->size().y) < 1) return;
        view.content->setSize({node().size().x, height});
        view.scrollTo(0);
    }

private:
    Handle<Text> text_;
};

Text& addScrollingText(ScrollView& view) {
    // Anchor and pivot are both at the top, so a taller text grows downwards and its first line
    // stays put.
    Node& content = pinned(view.node(), "content", anchor::top, {0, 0}).setPivot(anchor::top);
    view.content = content;
    // The height can be 0, as FollowText goes by the text's measured bounds.
    const Vec2 box{view.node().size().x - 2 * textInset.x, 0};
    Text& text = paragraph(content, "", {0, -textInset.y}, box, 44).aligned(anchor::topLeft);
    text.node().setAnchor(anchor::top).setPivot(anchor::top);
    text.paragraphSpacing = 0.55f;
    view.node().add<FollowText>(text);
    addScrollThumb(view);
    return text;
}

Node& addLoadingMarker(Node& sheet, Vec2 position, Color accent) {
    constexpr int leaves = 8;
    Node& marker = sheet.addChild("loading", position);
    Node& wreath = marker.addChild("wreath", {0, 40});
    for (int i = 0; i < leaves; ++i) {
        // Eight leaves stand 45 degrees apart and fade from full strength to about 0.26, which
        // makes a tail as the wreath spins. The label hangs on the marker and stays upright.
        const float share = static_cast<float>(i) / leaves;
        Image& leaf = picture(wreath, "ui/leaf", rotated({0, 62}, 360 * share), 44);
        leaf.color = accent.withAlpha(1 - 0.85f * share);
        leaf.node().setRotation(360 * share);
    }
    autoplay(wreath, clips::spin({}, 1.4f));
    label(marker, "Looking it up...", {0, -100}, 38, palette::slate);
    return marker;
}

} // namespace

DefinitionSheet buildDefinitionSheet(Node& sheet, Vec2 size, Color accent) {
    // For a sheet of 880 x 1030 the well is 828 x 824 and centred at -27. It reaches from -439 to
    // 385, leaving 130 above for the title and 76 below for the source.
    const Vec2 wellSize = size - Vec2(2 * sideMargin, titleHeight + sourceHeight);
    const Vec2 wellCenter{0, (sourceHeight - titleHeight) / 2};
    Node& well = panel(sheet, "well", wellCenter, wellSize, palette::sand, 36).node();
    auto& scroller = well.addChild("definitions", {0, 0}, wellSize - Vec2(20, 32)).add<ScrollView>();
    Text& content = addScrollingText(scroller);

    // Must stay directly after the well to remain the sheet's second child.
    Node& loadingMarker = addLoadingMarker(sheet, wellCenter, accent);
    Text& title = label(sheet, "", {0, (size.y - titleHeight) / 2}, 80, accent, wellSize.x).spaced(0.08f);

    Node& sourceRow = sheet.addChild("source", {-wellSize.x / 2, (sourceHeight - size.y) / 2}).setActive(false);
    icon(sourceRow, "book", {44, 0}, 40, palette::slate);
    // The row starts at the well's left edge. The text begins at 78 and may be wellSize.x - 100
    // wide, which leaves 22 free on the right.
    Text& source = label(sourceRow, "", {78, 0}, 32, palette::slate, wellSize.x - 100).aligned(anchor::left);
    source.node().setPivot(anchor::left);
    return {title, content, scroller, loadingMarker, sourceRow, source};
}

} // namespace spellbough
