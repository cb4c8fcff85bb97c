/*
 * Draws the tutorial's lessons about the tree and the hint that shows how to slice. The lessons
 * table drives the pages: each entry yields a page and a marker, appended to the controller's two
 * lists in the same order. The popup and the stand-alone replay share this content, but only the
 * popup gets animatePopup here. The pictures move by looping clips that find their nodes by name,
 * so names such as "tree", "bough" and "hand" must match the paths in the clips.
 */
#include "scenes/treegame/TreeTutorialLook.h"

#include "scenes/characters/Characters.h"
#include "scenes/treegame/GiftLook.h"
#include "scenes/widgets/GiftArt.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

constexpr Vec2 cardSize{860, 1290};
// Shared by the page markers and the arrow buttons, which stand on one line.
constexpr float markerRow = -372;
/// Every picture repeats after this long.
constexpr float lessonSeconds = 3.4f;

/// The tree of the pictures, standing on the view's hill. Its child "bough" turns about the place where it is cut.
Node& addTree(Node& view, float x) {
    // With its pivot at the foot, the tree rises from the hill when it is scaled and does not sink
    // into it.
    Node& tree = picture(view, "treescreen/lesson_tree", {x, -226}).node().setPivot(anchor::bottom);
    tree.name = "tree";
    Node& bough = picture(tree, "treescreen/lesson_bough", {32, 93}).node();
    bough.setAnchor(anchor::bottom).setPivot({0.03f, 0.06f}).name = "bough";
    return tree;
}

/// Fades the tree out and in where its clip starts over.
Clip lessonClip() {
    // The tree is fully visible from 0.25 s to 3.15 s and gone at both ends, which hides the jump
    // in its size, or the return of a cut bough, when the loop restarts.
    return Clip().alpha("tree", {{0, 0}, {0.25f, 1}, {lessonSeconds - 0.25f, 1}, {lessonSeconds, 0}}).loop();
}

void drawGrowing(Node& view) {
    characters::sun(view, {-210, 140}, 140);
    addTree(view, 80);
    twinkles(view, {80, 20}, {340, 320}, palette::gold);
    // Grows in two bursts with a rest between: from 0.5 to 0.8 by 1 s, then from 1.5 s to 1.12 at
    // 2 s.
    autoplay(view, lessonClip().scale(
                       "tree", {{0.5f, 0.5f}, {1, 0.8f, Ease::OutBack}, {1.5f, 0.8f}, {2, 1.12f, Ease::OutBack}}));
}

/// A hand that draws a slash down from the parent's position once every `period`, between 0.6 s and 0.95 s into it.
void addStroke(Node& parent, float length, float period) {
    Node& stroke = parent.addChild("stroke").setRotation(10);
    // Pivoted at its top, the slash lengthens downward over the same 0.35 s in which the hand
    // travels `length`, so its lower end keeps up with the hand.
    disc(stroke, "slash", {0, 0}, {14, length}, palette::white).node().setPivot(anchor::top);
    characters::hand(stroke, {0, 0});
    // The last key of the hand changes nothing to be seen; it stretches the loop to `period`,
    // which must be longer than the 1.4 s of the stroke itself.
    autoplay(stroke, Clip()
                         .alpha("hand", {{0, 0}, {0.3f, 1}, {1.1f, 1}, {1.4f, 0}, {period, 0}})
                         .y("hand", {{0.6f, 0}, {0.95f, -length}})
                         .scaleY("slash", {{0.6f, 0}, {0.95f, 1}})
                         .alpha("slash", {{0.95f, 1}, {1.3f, 0}})
                         .loop());
}

void drawPruning(Node& view) {
    addTree(view, -40);
    // The period is that of the lesson, so that stroke and tree stay in step. At a scale of 0.6,
    // the length of 210 covers 126 units of the view.
    addStroke(view.addChild("over bough", {-22, -50}).setScale(0.6f), 210, lessonSeconds);
    // The bough gives way at 0.85 s, just before the hand finishes at 0.95 s, and has faded by 1.7
    // s. The tree's growth starts at 1.5 s, so it reads as the result of the cut.
    autoplay(view, lessonClip()
                       .x("tree/bough", {{0.85f, 0}, {1.7f, 50}})
                       .y("tree/bough", {{0.85f, 0}, {1.7f, -60, Ease::InQuad}})
                       .rotation("tree/bough", {{0.85f, 0}, {1.7f, -50, Ease::InQuad}})
                       .alpha("tree/bough", {{1.3f, 1}, {1.7f, 0}})
                       .scale("tree", {{1.5f, 1}, {2.3f, 1.2f, Ease::OutBack}}));
}

void drawGifts(Node& view) {
    addTree(view, 0);
    shiningSeed(view, {0, 196}).setScale(0.75f);
    giftBubble(view, giftArt(TypeGift::Gold), {-215, 20}).setScale(0.75f);
    giftBubble(view, giftArt(TypeGift::HintRandom), {200, 90}).setScale(0.75f);
    // Only the tree is animated here, so it is seen to grow toward gifts that keep their places.
    autoplay(view, lessonClip().scale("tree", {{0.3f, 0.7f}, {2.2f, 1, Ease::InOutCubic}}));
}

// The picture is a plain function pointer, which lets the whole table be constexpr.
struct Lesson {
    const char* title;
    const char* text;
    void (*draw)(Node& view);
};

constexpr Lesson lessons[] = {
    {"Words make it grow", "Every word you find earns knowledge to grow your tree.", drawGrowing},
    {"Swipe to prune", "Cut the side branches and the tree sends its strength higher.", drawPruning},
    {"Reach the gifts", "Grow into gifts to collect them. The seed at the top unlocks a new tree.", drawGifts},
};
// Taken from the table, so that pages, markers and arrows follow when a lesson is added.
constexpr int lessonCount = std::size(lessons);

Node& addPage(Node& card, TreeTutorialPages& pages, int index) {
    const Lesson& lesson = lessons[index];
    Node& page = layer(card, "page");
    lesson.draw(picture(page, "treescreen/lesson_view", {0, 255}).rounded(40).node());
    label(page, lesson.title, {0, -100}, 60, palette::ink, 720);
    paragraph(page, lesson.text, {0, -220}, {720, 150}, 42, palette::slate);
    // The first page has no way back and the last none onward, so the arrows cannot lead past
    // either end of the list.
    if (index > 0) {
        roundButton(page, "btnBackTut", "back", {-300, markerRow}, palette::sand, 104)
            .onClick(pages, &TreeTutorialPages::btnBackTut);
    }
    if (index < lessonCount - 1) {
        roundButton(page, "btnNextTut", "next", {300, markerRow}, palette::sand, 104)
            .onClick(pages, &TreeTutorialPages::btnNextTut);
    }
    return page;
}

Node& addMarker(Node& card, int index) {
    // Centres the row for any number of lessons, 68 units apart: three of them stand at -68, 0 and
    // 68.
    Node& marker = card.addChild("marker", {static_cast<float>(2 * index - (lessonCount - 1)) * 34, markerRow});
    disc(marker, "idle", {0, 0}, {24, 24}, palette::slate.withAlpha(0.45f));
    disc(marker, "current", {0, 0}, {54, 26}, palette::leaf);
    return marker;
}

Popup emptyPopup(Node& canvas) {
    return popup(canvas, "YOUR TREE", cardSize, palette::leaf);
}

void addPages(Node& card, TreeTutorialPages& pages) {
    for (int index = 0; index < lessonCount; ++index) {
        pages.ListPanelTutol.emplace_back(addPage(card, pages, index));
        pages.listGOPage.emplace_back(addMarker(card, index));
    }
    wideButton(card, "btnOk", "OK", {0, -516}, palette::leaf, {480, 140}).onClick(pages, &TreeTutorialPages::btnOk);
}

} // namespace

Node& buildTreeTutorial(Node& canvas, TreeTutorialPages& pages) {
    auto [root, card] = emptyPopup(canvas);
    addPages(card, pages);
    animatePopup(root);
    return root.setActive(false);
}

TutorialTreeSetting& buildTreeTutorialReplay(Node& canvas) {
    auto [root, card] = emptyPopup(canvas);
    // The replay is itself the controller that the pages report to, so it has to exist before they
    // are added.
    auto& replay = root.add<TutorialTreeSetting>();
    addPages(card, replay);
    root.setActive(false);
    return replay;
}

Node& buildSlicingHint(Node& canvas, float crestHeight) {
    Node& hint = layer(canvas, "slicing hint");
    // Downward and beside the trunk, so that a player who copies it does not fell the tree.
    addStroke(pinned(hint, "beside trunk", anchor::bottom, {130, crestHeight + 560}), 380, 2);

    constexpr Vec2 plateSize{760, 104};
    // The plate's middle is at 52 - 482 = -430 from the top, so its lower edge lies exactly at
    // slicingHintBottom, the constant from which the camera's framing keeps prizes clear of the
    // hint.
    Node& plate = slab(hint, "plate", {0, plateSize.y / 2 - slicingHintBottom}, plateSize, palette::cream, 52)
                      .setAnchor(anchor::top)
                      .child(0);
    icon(plate, "scissors", {-312, 0}, 58, palette::leaf);
    label(plate, "Swipe across a branch to prune it", {40, 0}, 38, palette::ink, 620);
    autoplay(hint, clips::fadeIn({}, 0.4f));
    return hint.setActive(false);
}

} // namespace spellbough
