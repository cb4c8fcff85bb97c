// Draws the shared look with the real renderer. With SPELLBOUGH_SHOTS set to a folder, the pictures are kept there.

#include "engine/render/CameraBlur.h"
#include "engine/render/Mesh.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "scenes/characters/Characters.h"
#include "scenes/widgets/Widgets.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace spellbough {
namespace {

namespace palette = widgets::palette;

// The largest gap in any one channel, with alpha left out. For (1, 0.5, 0) and (0.9, 0.5, 0.3) the
// gaps are 0.1, 0 and 0.3, so the result is 0.3.
float difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MATCHER_P(LooksLike, expected, "") {
    *result_listener << "red " << arg.r << ", green " << arg.g << ", blue " << arg.b;
    // The tolerance is about ten steps of an 8-bit channel, as 0.04 * 255 is 10.2.
    return difference(arg, expected) < 0.04f;
}

/// The parameter is the window's width.
class GalleryTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    // The window is a member, so it exists before this body runs and goes before the world of the
    // base class does. The destructor therefore takes the pointer back while the window still
    // stands.
    GalleryTest() { world.display = &window; }
    ~GalleryTest() override { world.display = nullptr; }

    // Stores the picture that colorAt() and share() read, so it has to be called again after the
    // scene changes. The width in the file name keeps the runs of the suite from overwriting each
    // other's pictures.
    void shoot(const std::string& name) {
        shot = window.screenshot();
        if (const char* folder = std::getenv("SPELLBOUGH_SHOTS")) {
            shot.savePng(fmt::format("{}/{}-{}.png", folder, name, GetParam()));
        }
    }

    // Canvas units per pixel of the shot. Through it the tests give one set of canvas positions
    // for both widths.
    float pixelSize() const { return referenceScreen.x / static_cast<float>(GetParam()); }

    /// Of the last shot, at a position on the canvas.
    Color colorAt(Vec2 position) const {
        // The canvas counts from its middle with y upward, and the shot from its top left corner
        // with y downward. So y is negated before half the screen is added: {0, 100} lands on a
        // row above the middle one. Dividing by the pixel size then turns units into pixels.
        const glm::ivec2 at((referenceScreen / 2.f + position * Vec2(1, -1)) / pixelSize());
        const Bitmap::Pixel pixel = shot.at(at.x, at.y);
        return Color::hex(static_cast<std::uint32_t>(pixel.r << 16 | pixel.g << 8 | pixel.b));
    }

    /// The share of the pixels in an area that have this colour.
    float share(Rect area, Color color) const {
        // At least one sample each way, so that a tiny area never leads to a division by zero. At
        // two units a pixel, an area of 280 by 40 gives 140 by 20 samples.
        const glm::ivec2 count = glm::max(glm::ivec2(area.size() / pixelSize()), 1);
        float matches = 0;
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                if (difference(colorAt(area.min + Vec2(x, y) * pixelSize()), color) < 0.04f) ++matches;
            }
        }
        return matches / static_cast<float>(count.x * count.y);
    }

    // The multiplication comes first, so the integer division is exact for both widths: 540 gives
    // 960 and 1080 gives 1920.
    Window window{
        {.title = "Gallery", .icon = {}, .size = glm::ivec2(GetParam(), GetParam() * 16 / 9), .offscreen = true}};
    Bitmap shot;
};

INSTANTIATE_TEST_SUITE_P(Widths, GalleryTest, testing::Values(540, 1080));

TEST_P(GalleryTest, ControlsStandOnTheirLipsOverTheScenery) {
    widgets::backdrop(canvas, "menu");
    widgets::glassButton(canvas, "back", "back", {-450, 870});
    widgets::glassButton(canvas, "settings", "settings", {-330, 870});
    widgets::counterPill(canvas, "seeds", {40, 870}, "ui/seed").value.text = "12";
    widgets::counterButton(canvas, "shop", {360, 870}).value.text = "560";
    characters::logo(canvas, {0, 660});
    characters::sun(canvas, {0, 330}, 220);
    widgets::label(canvas, "312", {0, 317}, 66, palette::bark);
    widgets::heading(canvas, "LEVEL 27 COMPLETE!", {0, 60}, 80);
    widgets::progressBar(canvas, "bar", {0, -80}, {640, 50}).fill.fillAmount = 0.5f;
    widgets::priceButton(canvas, "hint", "bulb", {-300, -260}, 100);
    Node& free = widgets::priceButton(canvas, "pick", "target", {-100, -260}, 200).node();
    // The button's children are reached by their order, so a change to how priceButton() builds
    // them has to be followed here.
    free.child(1).setActive(false);
    free.child(2).setActive(true);
    widgets::priceButton(canvas, "great", "bolt", {100, -260}, 300);
    widgets::roundButton(canvas, "play", "play", {300, -260}, palette::leaf);
    widgets::wideButton(canvas, "video", "CLAIM 100", {-250, -480}, palette::leaf, {480, 130}, "video");
    widgets::wideButton(canvas, "coins", "+25", {250, -480}, palette::gold, {400, 130}, "gift");
    widgets::notificationDot(widgets::roundButton(canvas, "quests", "quests", {-420, -720}).node());
    widgets::wideButton(canvas, "level", "LEVEL 27", {0, -720});
    widgets::roundButton(canvas, "gift", "gift", {420, -720}).interactable = false;
    run(2);
    shoot("controls");

    EXPECT_THAT(colorAt({-230, -720}), LooksLike(palette::coral));
    // Seventy units below the button's centre, where the darker edge shows instead of the face.
    EXPECT_THAT(colorAt({0, -790}), LooksLike(palette::lipOf(palette::coral)));
    EXPECT_GT(difference(colorAt({-275, -650}), palette::coral), 0.2f) << "the corners are round";
    EXPECT_GT(share(Rect::around({0, -715}, {280, 40}), palette::white), 0.15f) << "the caption is solid white";
    // The bar is 640 wide around x = 0, so half a fill ends at 0. The two samples lie 20 units to
    // either side of that end.
    EXPECT_THAT(colorAt({-20, -80}), LooksLike(palette::leaf));
    EXPECT_GT(difference(colorAt({20, -80}), palette::leaf), 0.1f) << "the bar ends half way";
    EXPECT_GT(share(Rect::around({-300, -256}, {60, 60}), palette::ink), 0.08f) << "the icon is tinted";
}

TEST_P(GalleryTest, APopupDimsTheScreenAndClipsItsList) {
    // A plain white ground makes the dimmed colour predictable: it is white mixed with the dim
    // colour by that colour's alpha.
    widgets::layer(canvas, "paper").add<Image>(palette::white);
    auto [popup, card] = widgets::popup(canvas, "SETTINGS", {860, 1400});
    card.setAnchoredPosition({0, 0});
    widgets::closeButton(card, "close");
    widgets::icon(card, "sound", {-310, 520});
    widgets::label(card, "Sound", {-250, 520}).aligned(anchor::left);
    widgets::toggleSwitch(card, "soundOff", "soundOn", {260, 520});
    widgets::icon(card, "music", {-310, 400});
    widgets::label(card, "Music", {-250, 400}).aligned(anchor::left);
    const widgets::Switch music = widgets::toggleSwitch(card, "musicOff", "musicOn", {260, 400});
    // Puts this switch in its other position by swapping its two nodes, so the picture shows one
    // switch of each kind.
    music.whileOn.node().setActive(false);
    music.whileOff.node().setActive(true);
    widgets::paragraph(card, "Swipe the letters to spell a word. Every word you find helps your tree to grow.",
                       {0, 230}, {720, 190});
    // The list is 480 high around y = -130, so it ends at -370. Four rows of 170 need at least
    // 680, which leaves some of them to be cut off at that edge.
    const auto list = widgets::scrollList(card, "list", {0, -130}, {790, 480}, {730, 170});
    for (const char* item : {"ui/hint_random", "ui/coin_pile", "ui/star", "ui/hint_great"}) {
        Node& row = widgets::panel(list.content, "row", {0, 0}, {0, 0}).node();
        widgets::picture(row, item, {-280, 0}, 116);
        widgets::label(row, "Find 20 words", {-200, 32}, 42).aligned(anchor::left);
        widgets::progressBar(row, "bar", {-45, -32}, {310, 36}, palette::leaf, palette::cream).fill.fillAmount = 0.7f;
        widgets::wideButton(row, "go", "GO", {245, 0}, palette::sky, {190, 100});
    }
    widgets::wideButton(card, "help", "HOW TO PLAY", {0, -550}, palette::leaf);
    step(3);
    shoot("popup");

    // The card is 860 wide and ends at x = -430, so this point shows the dimmed paper beside it.
    EXPECT_THAT(colorAt({-530, 950}), LooksLike(mix(palette::white, palette::dim, palette::dim.a)));
    // Ten units above the list's lower edge a row is still drawn. The area checked next begins ten
    // units below that edge, and there every sample must have the card's own colour.
    EXPECT_THAT(colorAt({-350, -360}), LooksLike(palette::sand));
    EXPECT_EQ(share({{-380, -460}, {380, -380}}, palette::cream), 1) << "rows stop at the list's edge";
}

TEST_P(GalleryTest, AMeshAndParticlesAreDrawnAndTheBlurSoftensThemButNotAnOverlay) {
    const Color night = Camera::main()->background;
    auto& mesh = root.addChild("mesh").add<Mesh>();
    mesh.vertices = {{{-2, -4}, palette::coral}, {{2, -4}, palette::leaf}, {{0, -1}, palette::gold}};
    mesh.triangles = {0, 1, 2};
    widgets::confettiBurst(canvas, {0, 100}, 60);
    widgets::panel(canvas, "under", {-300, -100}, {200, 100}, palette::white);
    // The same panel as the one before, mirrored to the right but on an overlay canvas. The two
    // differ only in whether the blur should reach them.
    widgets::panel(Canvas::addTo(root, "overlay", 1, Canvas::Mode::Overlay), "over", {300, -100}, {200, 100},
                   palette::white);
    run(0.5f);
    shoot("effects");

    // The triangle's base lies at y = -4 and its tip at -1, and one world unit is 192 canvas units
    // here, so -576 is world y = -3. That is a third of the way up the middle line: an even mix of
    // the base colours, then a third of the tip's.
    EXPECT_THAT(colorAt({0, -576}), LooksLike(mix(mix(palette::coral, palette::leaf, 0.5f), palette::gold, 1.f / 3)));
    EXPECT_LT(share({{-500, 150}, {500, 900}}, night), 0.98f) << "the confetti has flown up";
    // The panel is 100 high around y = -100, so its lower edge is at -150. Samples four units to
    // either side show that the edge is sharp before the blur is added.
    EXPECT_THAT(colorAt({-300, -154}), LooksLike(night));
    EXPECT_THAT(colorAt({-300, -146}), LooksLike(palette::white));

    Camera::main()->node().add<CameraBlur>().shader = BlurShader::load("PopupMobileBlur");
    step(2);
    shoot("blur");

    // The blur must carry the panel's white over its edge to a point that was plain background.
    // The same point under the overlay's panel has to keep the background's colour.
    EXPECT_GT(difference(colorAt({-300, -154}), night), 0.1f);
    EXPECT_THAT(colorAt({300, -154}), LooksLike(night));
}

} // namespace
} // namespace spellbough
