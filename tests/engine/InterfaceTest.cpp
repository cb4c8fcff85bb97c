/*
 * Tests the interface from the layout of the virtual screen to clicks, scrolling and text. Input
 * is posted as pointer events and takes effect as the world steps, then passes to whatever lies
 * topmost under the pointer. A shared counter of button clicks tells which presses got through,
 * and it keeps adding up within a test, so later expectations include earlier clicks.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace spellbough {
namespace {

constexpr Vec2 middle = referenceScreen / 2.f;

testing::AssertionResult isNear(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

class Interface : public EngineTest {
protected:
    Button& button(Node& parent) {
        return parent.addChild("button", {0, 0}, {200, 200}).add<Button>().onClick(root, [this] { ++clicks; });
    }

    int clicks = 0;
};

// The reference shape is 1080 by 1920. A slimmer window keeps the width and gains height, 1080 *
// 780 / 360 = 2340; a squatter one keeps the height and gains width, 1920 * 768 / 1024 = 1440.
TEST(VirtualScreen, GrowsAlongTheWindowsLongerSide) {
    EXPECT_EQ(virtualScreenFor({540, 960}), Vec2(1080, 1920));
    EXPECT_EQ(virtualScreenFor({360, 780}), Vec2(1080, 2340));
    EXPECT_EQ(virtualScreenFor({768, 1024}), Vec2(1440, 1920));
}

TEST_F(Interface, ACanvasStaysOverItsCameraAndSharesItsSpace) {
    const Node& corner = canvas.addChild("corner", {-60, -60}, {100, 100}).setAnchor(anchor::topRight);
    // The top right corner is (540, 960) from the centre, less 60 each way. At first 192 canvas
    // units make one world unit.
    EXPECT_TRUE(isNear(corner.worldPosition(), Vec2(480, 900) / 192.f));
    // Half the screen's height, 960, now spans 10 world units, which is 96 to a unit: 480 / 96 + 3
    // = 8. On the screen the corner must stay at (540 + 480, 960 + 900).
    Camera::main()->orthographicSize = 10;
    Camera::main()->node().setPosition({3, 0});
    step();
    EXPECT_TRUE(isNear(corner.worldPosition(), {8, 900 / 96.f}));
    EXPECT_TRUE(isNear(screenBounds(corner).center(), {1020, 1860}));
}

TEST_F(Interface, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Node& turned = root.addChild("turned", {1, 2}).setRotation(90).setScale(2);
    Node& node = root.addChild("node", {1, 4});
    node.setParent(&turned);
    // The node is (0, 2) away from its new parent. Undoing the turn gives (2, 0), and undoing the
    // scale gives (1, 0). Its own rotation and scale in the world are kept too, so local (1, 0)
    // still lands one unit to its right.
    EXPECT_TRUE(isNear(node.position(), {1, 0}));
    EXPECT_TRUE(isNear(node.toWorld({1, 0}), {2, 4}));
    node.setParent(nullptr, Node::Keep::Local);
    EXPECT_TRUE(isNear(node.worldPosition(), {1, 0}));

    // A scale of 0 cannot be inverted. The local placement worked out here must stay finite, or
    // the node would be lost for good once the parent has its size back.
    node.setParent(&turned.setScale(0));
    turned.setScale(1);
    EXPECT_TRUE(std::isfinite(node.toWorld({1, 1}).x));
}

TEST_F(Interface, OnlyTheTopmostTargetIsPressed) {
    Button& under = button(canvas);
    Node& cover = canvas.addChild("cover").stretch();
    // Even a disabled target covers what lies beneath it. The button gets its two clicks only by
    // being sorted above the cover, and then by the cover ceasing to block.
    cover.add<PointerTarget>().setEnabled(false);
    click(under.node());
    EXPECT_EQ(clicks, 0);

    under.node().sortingOrder = 101;
    click(under.node());
    under.node().sortingOrder.reset();
    cover.blocksPointer = false;
    click(under.node());
    EXPECT_EQ(clicks, 2);

    // The press begins on the button but is let go 300 units away, past its edge at 100, so it is
    // no click.
    drag(middle, middle + Vec2(300, 0));
    under.interactable = false;
    click(under.node());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Interface, ATapQuickerThanAFrameIsStillAPressAndThenARelease) {
    button(canvas);
    // No finger stands for the mouse. Press and release arrive before the same step, yet the game
    // must see them in two successive frames, or code that polls for a held pointer would miss the
    // tap.
    for (const std::optional<int> finger : {std::optional<int>(), std::optional(3)}) {
        world.input.post({InputEvent::Kind::Down, middle, finger});
        world.input.post({InputEvent::Kind::Up, middle, finger});
        step();
        EXPECT_TRUE(world.input.pointer().pressed && world.input.pointer().held);
        step();
        EXPECT_TRUE(world.input.pointer().released);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(Interface, AFingerLeftRestingKeepsNoLaterPressFromBeingThePointer) {
    down(middle, 1);
    down(middle + Vec2(300, 0), 2);
    up(1);
    // Finger 2 still rests on the screen, but the newest press becomes the pointer. In the list of
    // pointers the returning finger comes after the one that stayed.
    down(middle, 1);
    EXPECT_TRUE(world.input.pointer().pressed);
    EXPECT_EQ(world.input.pointer().position, middle);
    ASSERT_EQ(world.input.pointers().size(), 2U);
    EXPECT_EQ(world.input.pointers()[0].id, 2);
    EXPECT_TRUE(world.input.pointers()[1].state.pressed);
}

TEST_F(Interface, SomethingModalKeepsNewPressesFromTheGame) {
    button(canvas);
    world.input.interfaceOnly = true;
    down(middle);
    EXPECT_FALSE(world.input.pointer().held);
    world.input.interfaceOnly = false;
    // The press was withheld from the game, so its release must be withheld as well, even though
    // the modal state has ended by now. The button gets both and counts a click.
    up();
    EXPECT_FALSE(world.input.pointer().released);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AListScrollsCoastsStopsAtItsEndsAndSwallowsTheClick) {
    auto& view = canvas.addChild("view", {0, 0}, {200, 600}).add<ScrollView>();
    view.content = view.node().addChild("content", {0, 0}, {200, 0}).setAnchor(anchor::top).setPivot(anchor::top);
    auto& layout = view.content->add<GridLayout>();
    layout.cellSize = {200, 200};
    layout.fitsContent = true;
    for (int i = 0; i < 10; ++i) button(*view.content);
    step();
    // Ten rows of 200 make 2000, of which the view shows 600, leaving 1400 to scroll.
    EXPECT_EQ(view.maxOffset(), 1400);
    click(view.content->child(3));
    EXPECT_EQ(clicks, 0) << "a row outside the window was pressed";

    // Lifting the finger while it moves leaves the list with speed, which has to carry it more
    // than 100 further.
    drag(middle, middle + Vec2(0, 90));
    const float released = view.offset();
    run(3);
    EXPECT_GT(view.offset(), released + 100);
    drag(middle, middle + Vec2(0, 200));
    // This press lands on a moving list, so it only stops it and must not reach the row beneath.
    click(view.node());
    EXPECT_EQ(view.velocity, 0) << "a press did not stop the list";
    EXPECT_EQ(clicks, 0);

    drag(middle, middle - Vec2(0, 900));
    run(2);
    EXPECT_NEAR(view.offset(), 0, 0.01f);
    // The wheel event has no position of its own, so the pointer is first put over the view. The
    // large turn must end at the limit of 1400.
    world.input.post({InputEvent::Kind::Move, middle});
    world.input.post({.kind = InputEvent::Kind::Wheel, .wheel = -50});
    step();
    EXPECT_NEAR(view.offset(), 1400, 0.01f);
}

TEST_F(Interface, TextWrapsOrShrinksButStaysInItsRectangle) {
    Node& box = canvas.addChild("box", {0, 0}, {300, 200});
    auto& text = box.add<Text>("", 60);
    for (const Text::Fit fit : {Text::Fit::Shrink, Text::Fit::Wrap}) {
        // The contents cover word wrapping, a word too long for a line, blank lines and bytes that
        // are not valid UTF-8.
        for (const char* content : {"a few short words that have to go on several lines", "UNBREAKABLENESSES too",
                                    "one\n\ntwo\nthree\nfour", "caf\xc3\xa9 \xff\xc3"}) {
            text.fit = fit;
            text.text = content;
            const Rect bounds = text.bounds();
            EXPECT_TRUE(box.rect().grown(0.1f).contains(bounds.min) && box.rect().grown(0.1f).contains(bounds.max))
                << content;
        }
    }
    // The fit is still Wrap from the last round of the loop.
    text.text = "several letters";
    EXPECT_EQ(text.fittedSize(), 60) << "shrunk where wrapping was enough";
}

} // namespace
} // namespace spellbough
