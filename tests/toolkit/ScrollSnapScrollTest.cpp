/*
 * Checks a horizontal pager that snaps to whole pages. The build helper makes five named pages,
 * and the tests turn them by drags or calls, wait in settled and compare the name of the page that
 * rests in the middle. The signals are recorded as well, which shows whether a move was clamped to
 * the pages that exist.
 */
#include "toolkit/ScrollSnapScroll.h"
#include "engine/ui/GridLayout.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

constexpr float pageWidth = 400;

class ScrollSnapScrollTest : public EngineTest {
protected:
    /// Five pages named 0 to 4, in a window one page wide.
    void build(bool wraps = false, int startingIndex = 0) {
        world.wire([&] {
            Node& view = canvas.addChild("view", {0, 0}, {pageWidth, 600});
            content = view.addChild("content", {0, 0}, {0, 600});
            view.add<ScrollView>(ScrollView::Axis::Horizontal).content = content;
            auto& grid = content->add<GridLayout>();
            grid.cellSize = {pageWidth, 600};
            grid.singleRow = true;
            for (int i = 0; i < 5; ++i) content->addChild(std::to_string(i)).add<LayoutElement>();
            pager = view.add<ScrollSnapScroll>();
            pager->wrapAround = wraps;
            pager->startingIndex = startingIndex;
        });
        pager->onRelease.connect([this](int cell) { released.push_back(cell); });
        step();
    }
    /// The page that comes to rest in the middle of the window.
    std::string settled() {
        run(0.5f);
        for (const Node* page : content->children()) {
            // The middle of the canvas is at world x = 0.
            if (std::abs(page->worldPosition().x) < 1e-3f) return page->name;
        }
        return "none";
    }
    void dragLeft(float pixels, int frameCount) {
        constexpr Vec2 start{700, 960};
        down(start);
        // The distance is spread evenly over the frames, so fewer frames mean a faster drag; a
        // negative distance goes right.
        for (int i = 1; i <= frameCount; ++i) move(start - Vec2(pixels * i / frameCount, 0));
        up();
    }

    Handle<Node> content;
    Handle<ScrollSnapScroll> pager;
    std::vector<int> released;
};

TEST_F(ScrollSnapScrollTest, ADragTurnsPagesByItsLengthOrItsSpeed) {
    build(false, 1);
    pager->triggerPercent = 25;
    // Each drag starts from the page the last one left. A quarter of a page is 100 pixels, so 80
    // slow pixels spring back and 160 turn the page, while 80 in two frames turn it by speed. 480
    // is one page and 80 over, so one page turns; 560 is one page and 160 over, so two do. At page
    // 0 even a fast drag goes no further.
    const struct {
        float pixels;
        int frames;
        const char* page;
    } drags[] = {{80, 20, "1"}, {160, 40, "2"}, {-80, 2, "1"}, {480, 60, "2"}, {-560, 60, "0"}, {-300, 5, "0"}};
    for (const auto& [pixels, frameCount, page] : drags) {
        dragLeft(pixels, frameCount);
        EXPECT_EQ(settled(), page) << pixels;
    }
    world.input.post({InputEvent::Kind::Wheel, {540, 960}, {}, -1});
    EXPECT_EQ(settled(), "0");
}

TEST_F(ScrollSnapScrollTest, AGlideIsClampedRunsInRealTimeAndTakesNoPresses) {
    build();
    world.time.scale = 0;
    int glides = 0;
    pager->onLerpComplete.connect([&] { ++glides; });
    pager->SnapToIndex(7);
    step(6);
    // The index 7 is clamped to 4, which lies at -1600, so -800 after six frames is the middle of
    // the glide.
    EXPECT_NEAR(content->anchoredPosition().x, -2 * pageWidth, 1);
    EXPECT_FALSE(pager->node().blocksPointer);
    EXPECT_EQ(settled(), "4");
    EXPECT_TRUE(pager->node().blocksPointer);
    pager->MoveToIndex(5);
    pager->MoveToIndex(2);
    EXPECT_EQ(settled(), "2");
    EXPECT_THAT(released, testing::ElementsAre(4, 4, 2));
    // MoveToIndex jumps without a glide, so it reports its target through onRelease but doesn't
    // count here.
    EXPECT_EQ(glides, 1);
}

TEST_F(ScrollSnapScrollTest, WrappingNeverReachesAnEnd) {
    build(true);
    for (const int page : {4, 3, 2, 1, 0, 4}) {
        pager->SnapToPrev();
        EXPECT_EQ(settled(), std::to_string(page));
        EXPECT_EQ(pager->CurrentIndex(), page);
    }
    // The calls follow one another without a frame between them and still add up: 4 + 7 is 11, and
    // 11 modulo 5 is 1.
    for (int i = 0; i < 7; ++i) pager->SnapToNext();
    EXPECT_EQ(settled(), "1");
    EXPECT_EQ(pager->CurrentIndex(), 1);
}

TEST_F(ScrollSnapScrollTest, PagesComeAndGoAroundTheOneInView) {
    build(false, 4);
    // Adding or removing a page in front shifts the indices, yet the page in view must stay where
    // it is.
    pager->UnshiftLayoutElement(canvas.addChild("front").add<LayoutElement>());
    EXPECT_EQ(settled(), "4");
    pager->ShiftLayoutElement();
    pager->ShiftLayoutElement();
    EXPECT_EQ(settled(), "4");
    // This takes away page 4, the one in view. With "front" and "0" gone too, and "back" added,
    // four pages remain, which the content's width confirms.
    pager->PopLayoutElement();
    pager->PushLayoutElement(canvas.addChild("back").add<LayoutElement>());
    pager->SnapToNext();
    EXPECT_EQ(settled(), "back");
    EXPECT_EQ(content->size().x, 4 * pageWidth);
}

} // namespace
} // namespace spellbough
