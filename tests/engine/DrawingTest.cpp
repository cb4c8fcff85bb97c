/*
 * Tests rendering in two ways. The Drawing tests render into an offscreen window and read single
 * pixels back, which shows order, opacity, clipping and shapes as the player would see them. The
 * Batching tests use a Painter without a window and inspect its draw list, which shows texture
 * uploads, vertex positions and batches that pixels would not reveal.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/Polyline.h"
#include "engine/render/Window.h"
#include "engine/ui/ScratchMask.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <set>

namespace spellbough {
namespace {

constexpr Color red{1, 0, 0, 1};

class Drawing : public EngineTest {
protected:
    // Opaque black adds nothing to any channel, so a colour read from a pixel comes from the nodes
    // alone.
    Drawing() { Camera::main()->background = {0, 0, 0, 1}; }

    /// The pixel at a canvas position.
    Bitmap::Pixel pixel(Vec2 position) {
        const Bitmap frame = window.screenshot();
        // Canvas positions count from the centre with y upwards, frame pixels from the top left
        // with y downwards, two canvas units to a pixel. Position (200, 0) is pixel (370, 480).
        return frame.at(static_cast<int>(270 + position.x / 2), static_cast<int>(480 - position.y / 2));
    }

    Window window{{.offscreen = true}};
};

class Batching : public EngineTest {
protected:
    const DrawList& paint() {
        // Emptied first so that the list reports the texture changes of this paint alone. The
        // returned list belongs to the painter, and the next paint overwrites it.
        painter.list().textureChanges.clear();
        painter.paintScene(screenToWindow(referenceScreen, referenceScreen));
        return painter.list();
    }

    Painter painter;
};

TEST_F(Drawing, OrderOpacityAndClippingShowInThePixels) {
    Node& group = canvas.addChild("group", {0, 0}, {200, 200});
    // The group reaches from -100 to 100, so its child, 600 wide, must be cut off before x = 200.
    // Half opacity over the blue sprite gives about 127 in both channels.
    group.clipsChildren = true;
    group.alpha = 0.5f;
    group.addChild("wide", {0, 0}, {600, 100}).add<Image>(red);
    Node& sprite = root.addChild("sprite", {0, 0}, {1, 1});
    sprite.add<Image>(Color{0, 0, 1, 1});
    step();
    EXPECT_NEAR(pixel({0, 0}).r, 127, 2);
    EXPECT_NEAR(pixel({0, 0}).b, 127, 2);
    EXPECT_EQ(pixel({200, 0}).r, 0);

    // This lifts the sprite above the canvas, so it hides the red. An empty culling mask then
    // takes the sprite out of the camera's view, and its blue goes too.
    sprite.sortingOrder = 200;
    EXPECT_EQ(pixel({0, 0}).r, 0);
    Camera::main()->cullingMask = 0;
    EXPECT_EQ(pixel({0, 0}).b, 0);
}

TEST_F(Drawing, AFillCoversItsShareOfTheShape) {
    auto& image = canvas.addChild("dial", {0, 0}, {400, 400}).add<Image>(red).circle();
    // 0.3 of a turn is 108 degrees clockwise from the top: (100, 100) lies at 45 and is filled,
    // (100, -100) at 135 is not. (190, 190) has the right angle but lies about 269 from the
    // centre, outside the radius of 200. From the left, the fill covers 120 of 400 units, up to x
    // = -80.
    image.fillAmount = 0.3f;
    image.fill = Image::Fill::Clockwise;
    EXPECT_EQ(pixel({100, 100}).r, 255);
    EXPECT_EQ(pixel({190, 190}).r, 0);
    EXPECT_EQ(pixel({100, -100}).r, 0);
    image.fill = Image::Fill::FromLeft;
    EXPECT_EQ(pixel({-140, 0}).r, 255);
    EXPECT_EQ(pixel({0, 0}).r, 0);
}

TEST_F(Drawing, ScratchMarksRubAStrokeThatGoesWithThem) {
    Node& layer = canvas.addChild("layer", {0, 0}, {800, 800});
    layer.addChild("foil").stretch().add<ScratchMask>("spellbough");
    // The marks cover x from -120 to -20 and from 20 to 120, so x = 0 is bared only by the stroke
    // that joins them.
    for (const float x : {-70.f, 70.f}) layer.addChild("mark", {x, -100}, {100, 100}).add<ScratchMark>();
    EXPECT_EQ(pixel({0, -100}).r, 0);
    EXPECT_GT(pixel({0, -200}).r, 0);
    // Child 0 is the foil, so this is the second mark. Without it there is no stroke, and the foil
    // must be whole again once the step has carried out the destruction.
    layer.child(2).destroy();
    step();
    EXPECT_GT(pixel({0, -100}).r, 0);
}

TEST_F(Drawing, SmallThingsStayBatchedAfterTheAtlasHasFilledUp) {
    canvas.addChild("card", {0, 0}, {400, 400}).add<Image>(red).rounded(40);
    canvas.addChild("icon", {0, 400}, {64, 64}).add<Image>("icon/star");
    canvas.addChild("line", {0, -400}).add<Polyline>().points = {{0, 0}, {50, 50}};
    auto& text = canvas.addChild("text", {0, 600}).add<Text>("", 1400);
    for (char letter = 'A'; letter <= 'z'; ++letter) {
        text.text = letter;
        // Preparing after each huge letter puts them into the atlas one by one until it has run
        // out of room. The small card, icon, line and word must still share their batches
        // afterwards.
        window.prepare();
    }
    text.text = "Spellbough";
    text.fontSize = 60;
    EXPECT_EQ(pixel({0, 0}).r, 255);
    EXPECT_LE(window.prepare(), 2);
}

TEST_F(Batching, AFrameThatOverflowsTheAtlasIsRasterisedOnlyOnce) {
    // All 58 letters are wanted in the same frame and need more than two textures. If they pushed
    // each other out, the later paints would report changes again.
    for (char letter = 'A'; letter <= 'z'; ++letter) canvas.addChild("text").add<Text>(std::string(1, letter), 700);
    std::set<TextureId> pages;
    for (const auto& change : paint().textureChanges) pages.insert(change.texture);
    ASSERT_GT(pages.size(), 2U);
    EXPECT_TRUE(paint().textureChanges.empty());
    EXPECT_TRUE(paint().textureChanges.empty());
}

TEST_F(Batching, ATextLaidOutAsAnotherDrawsItsCharactersInThatTextsPlaces) {
    const auto corners = [this] {
        std::vector<Vec2> points;
        const DrawList& list = paint();
        for (const DrawList::Batch& batch : list.batches) {
            for (int i = 0; i < batch.vertexCount; ++i) points.push_back(list.vertices[batch.firstVertex + i].position);
        }
        return points;
    };
    const std::string whole = "Give your tree a drink\nand watch it grow.";
    auto& text = canvas.addChild("text", {0, 0}, {600, 400}).add<Text>(whole, 60).wrapped();
    const std::vector<Vec2> final = corners();
    text.layoutText = whole;
    for (const std::size_t typed : {1, 11, 25, 33}) {
        SCOPED_TRACE(typed);
        // Spaces keep the length equal to that of the whole text but draw no vertices, so the
        // corners must be exactly the first ones of the finished text. A length of 11 stops inside
        // "tree", where a layout of its own could place the letters differently.
        text.text = whole.substr(0, typed) + std::string(whole.size() - typed, ' ');
        const std::vector<Vec2> drawn = corners();
        ASSERT_FALSE(drawn.empty());
        ASSERT_LT(drawn.size(), final.size());
        EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), final.begin()));
    }
}

TEST_F(Batching, WhatIsNotANumberIsLeftOut) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    canvas.addChild("nowhere", {nan, 0}, {100, 100}).add<Image>(red);
    canvas.addChild("sizeless", {0, 0}, {100, nan}).add<Image>("icon/star");
    EXPECT_TRUE(paint().batches.empty());
    // The fitting has to come to an end even though no comparison with NaN ever holds.
    EXPECT_TRUE(std::isnan(canvas.addChild("text").add<Text>("This has to return", nan).fittedSize()));
}

TEST_F(Batching, ABodyIsDrawnMovingEvenlyThoughSomeFramesHaveNoStep) {
    Node& node = root.addChild("piece", {0, 0}, {1, 1});
    node.add<Image>(red);
    auto& body = node.add<RigidBody>();
    body.gravityScale = 0;
    body.velocity = {0, -5};
    // 5 units a second at 192 canvas units each, over 60 frames, is 16 a frame. The drawn y grows
    // while the body falls, as it counts downwards.
    constexpr float pixelsPerFrame = 5 * 192.f / 60;
    step(3);
    float drawn = paint().vertices[0].position.y;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        // Taken before painting, to prove that the smoothed position is used for drawing only and
        // is not written back to the node.
        const Vec2 actual = node.position();
        const float before = std::exchange(drawn, paint().vertices[0].position.y);
        EXPECT_NEAR(drawn - before, pixelsPerFrame, 0.05f) << frame;
        EXPECT_EQ(node.position(), actual) << "drawing must not move the body";
    }
}

} // namespace
} // namespace spellbough
