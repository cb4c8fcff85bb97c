/*
 * Drives the toolkit's animated interface parts through the fixture's simulated frames and
 * pointer, and checks the state they reach at chosen moments. The popup tests share
 * popupOverATarget, which stacks a button, a dim layer and a counting target on one spot, so that
 * a click shows which layer took it. The others attach one component to a fresh node and read back
 * its scale, position, colour, alpha or text. Many checks rest on an order of calls and waits, so
 * the durations given to run belong with those given to the animations.
 */
#include "engine/render/DrawOrder.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "toolkit/AminButtonHover.h"
#include "toolkit/ButtonClick.h"
#include "toolkit/FuncGO.h"
#include "toolkit/Near.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/ScaleGO.h"
#include "toolkit/TextAminRunWord.h"
#include "toolkit/UIAppear.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using PanelAnimationTest = EngineTest;
using Mode = UIAppear::EaseType;

// Both references point to nodes that the canvas tree owns, so they hold only as long as those
// nodes do.
struct PopupAndButton {
    Node& popup;
    Node& button;
};

/// A popup, its dim layer over the whole screen, and in its card a button over a target that counts its clicks.
PopupAndButton popupOverATarget(Node& canvas, int& underneathClicks) {
    // It's added before the popup and so lies beneath it. The handler keeps a reference to the
    // caller's counter, which must outlive the clicks.
    canvas.addChild("underneath", {0, 0}, {400, 400}).add<PointerTarget>().clicked.connect([&](const auto&) {
        ++underneathClicks;
    });
    Node& popup = canvas.addChild("popup");
    // The dim layer comes before the card among the children, so the card lies over it.
    popup.addChild("dim", {0, 0}, {1080, 1920}).add<PointerTarget>();
    return {popup, popup.addChild("card", {0, 0}, {600, 600}).addChild("button", {0, 0}, {200, 100})};
}

TEST_F(PanelAnimationTest, EachModeOpensAndClosesWhileTheGameIsPaused) {
    // Game time stands still, so the animations can finish only if they run on real time.
    world.time.scale = 0;
    // Red and green stand in for the whole colour, so that one reader type serves all modes.
    const auto tint = [](Node& node) { return Vec2(node.get<Image>()->color.r, node.get<Image>()->color.g); };
    const Vec2 value{0.25f, 0.5f};
    // One value means different things by mode. MoveFrom adds it to the resting position, so (10,
    // 10) starts at (10.25, 10.5); ScaleFrom and SizeDeltaFrom start at it; the two To modes end
    // at it, which swaps the closed and open columns.
    const struct {
        Mode mode;
        std::function<Vec2(Node&)> read;
        Vec2 closed, open;
    } cases[] = {{Mode::MoveFrom, &Node::position, Vec2(10) + value, Vec2(10)},
                 {Mode::ScaleFrom, &Node::scale, value, Vec2(1)},
                 {Mode::SizeDeltaFrom, &Node::size, value, Vec2(80)},
                 {Mode::SizeDeltaTo, &Node::size, Vec2(80), value},
                 {Mode::ColorTo, tint, Vec2(1), value}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Node& node = canvas.addChild("element", Vec2(10), Vec2(80));
        node.add<Image>();
        auto& appear = node.add<UIAppear>(c.mode, Vec3(value, 0));
        std::string events;
        appear.OnOpenCompleteEvent.connect([&] { events += "open "; });
        appear.OnCloseCompleteEvent.connect([&] { events += "closed"; });
        // The closed state has to be in place as soon as the component is added, or the open
        // element would flash for a frame.
        EXPECT_TRUE(near(c.read(node), c.closed));
        run(0.2f);
        EXPECT_TRUE(near(c.read(node), c.open));
        appear.Close();
        run(0.2f);
        EXPECT_TRUE(near(c.read(node), c.closed));
        EXPECT_EQ(events, "open closed");
    }
}

TEST_F(PanelAnimationTest, AnElementIsHiddenUntilItsLatestDelayHasPassedAndAfterClosing) {
    Node& node = canvas.addChild("element");
    auto& appear = node.add<UIAppear>(Mode::ScaleFrom, Vec3(0), 0.5f, true);
    run(0.3f);
    // This starts the delay anew. Opening was due at 0.5 s and is now due at 0.8 s, so the element
    // is still hidden at 0.7 s and shown by 1.0 s.
    appear.Appear();
    run(0.4f);
    EXPECT_EQ(node.alpha, 0);
    run(0.3f);
    EXPECT_EQ(node.alpha, 1);
    appear.Close();
    run(0.2f);
    EXPECT_EQ(node.alpha, 0);
    // Closing hides the element through its alpha and leaves the node active.
    EXPECT_TRUE(node.active());
}

TEST_F(PanelAnimationTest, AppearAllOpensInactiveElementsOnceEach) {
    Node& panel = canvas.addChild("panel").setActive(false);
    Node& row = panel.addChild("row").setActive(false);
    int opened = 0;
    for (Node* node : {&panel, &row})
        node->add<UIAppear>(Mode::ScaleFrom).OnOpenCompleteEvent.connect([&] { ++opened; });
    // Both nodes start inactive, so this call has to activate them as well. Two events in total
    // show that activation and the call together don't open an element twice.
    panel.get<UIAppear>()->AppearAll();
    run(0.2f);
    EXPECT_TRUE(row.activeInHierarchy());
    EXPECT_TRUE(near(row.scale(), Vec2(1)));
    EXPECT_EQ(opened, 2);
}

// A quick second click on the button that closed a popup presses neither that button again nor what lies under the
// popup, until a double click's span after the popup has gone. Opened again, the card takes presses as before.
TEST_F(PanelAnimationTest, AClosingPopupKeepsThePressesAimedAtItUntilItHasGone) {
    int underneath = 0, closings = 0;
    const auto [popup, close] = popupOverATarget(canvas, underneath);
    close.add<PointerTarget>().clicked.connect([&](const auto&) {
        ++closings;
        closePopup(popup, 0.35f, 0.9f);
    });

    // The second round shows that closing leaves no block behind: the card works again after a new
    // opening.
    for (const int opening : {1, 2}) {
        openPopup(popup, 0.25f, 0.9f);
        run(0.5f);
        click(close);
        // A few frames later the card is still on screen but closing, and a second press must not
        // run the handler again.
        step(3);
        click(close);
        EXPECT_EQ(closings, opening);
        run(0.3f);
        click(close);
        EXPECT_EQ(closings, opening);
        EXPECT_EQ(underneath, opening - 1);
        popup.setActive(false);
        // The span counts from the moment the popup went. This stops 0.05 s short of it, so the
        // click is still swallowed; the 0.1 s that follow go past it, and the target beneath gets
        // its one click of the round.
        run(doubleClickSeconds - 0.05f);
        click(close);
        EXPECT_EQ(underneath, opening - 1);
        run(0.1f);
        click(close);
        EXPECT_EQ(underneath, opening);
    }
}

// Until the card has grown in, the dim layer keeps the presses: a click on the card's button presses neither it nor
// what lies under the popup. A popup closed while it grows in does not take them back.
TEST_F(PanelAnimationTest, AnOpeningPopupTakesPressesOnceItHasGrownIn) {
    int underneath = 0, presses = 0;
    const auto [popup, button] = popupOverATarget(canvas, underneath);
    button.add<PointerTarget>().clicked.connect([&](const auto&) { ++presses; });

    openPopup(popup, 0.25f, 0.9f);
    step();
    click(button);
    run(0.1f);
    click(button);
    EXPECT_EQ(presses, 0);
    run(0.1f);
    click(button);
    EXPECT_EQ(presses, 1);

    // The closing starts 0.1 s into an opening of 0.25 s. The opening's pending step that lets the
    // card take presses must be dropped, or the click below would count.
    openPopup(popup, 0.25f, 0.9f);
    run(0.1f);
    closePopup(popup, 0.35f, 0.9f);
    run(0.3f);
    click(button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(underneath, 0);
}

// What a press would reach changes as a card takes its presses, drops them and leaves its spot to what it covered, and
// the save notice, which keeps clear of whatever a press can reach, looks again only when told.
TEST_F(PanelAnimationTest, ACardTakingOrGivingUpPressesCountsAsAChangeOfWhatAPressReaches) {
    int underneath = 0;
    const auto [popup, button] = popupOverATarget(canvas, underneath);
    button.add<PointerTarget>();
    openPopup(popup, 0.25f, 0.9f);
    step();
    const auto changedAs = [&](const std::function<void()>& happening) {
        // Only a difference in the counter matters, not its size, since one happening may change
        // several targets.
        const std::uint64_t before = PointerTarget::changes();
        happening();
        return PointerTarget::changes() != before;
    };
    EXPECT_TRUE(changedAs([&] { run(0.3f); })) << "the card came in";
    EXPECT_TRUE(changedAs([&] { closePopup(popup, 0.35f, 0.9f); })) << "the card began to close";
    run(0.4f);
    popup.setActive(false);
    // This frame takes in the change made by hiding the popup, so the next check sees only what
    // happens when the span runs out.
    step();
    EXPECT_TRUE(changedAs([&] { run(doubleClickSeconds + 0.05f); })) << "the stand-in let go of the spot";
}

TEST_F(PanelAnimationTest, AButtonLightsUpBouncesAndLeaves) {
    Node& button = canvas.addChild("button", {0, 0}, {200, 200}).setScale(0.8f);
    const auto& image = button.add<Image>();
    Node& glow = button.addChild("glow");
    button.add<AminButtonHover>(glow);
    auto& bounce = button.add<ButtonClick>();
    // The bounce isn't wired to the pointer by itself; the button's clicked signal has to call it.
    FuncGO::addEventTrigger(button, &PointerTarget::clicked, [&] { bounce._OnClick(); });
    step();
    EXPECT_FALSE(glow.active());
    click(button);
    EXPECT_TRUE(glow.active());
    run(0.1f);
    // The button starts at 0.8 and overshoots 1.1 on its way, but settles at 1, not at its
    // starting scale.
    EXPECT_GT(button.scale().x, 1.1f);
    move({10, 10});
    run(0.2f);
    EXPECT_FALSE(glow.active());
    EXPECT_TRUE(near(button.scale(), Vec2(1)));
    // Going back scales the button to 2 while its image fades out.
    bounce._OnBack();
    run(0.4f);
    EXPECT_TRUE(near(button.scale(), Vec2(2)));
    EXPECT_EQ(image.color.a, 0);
}

TEST_F(PanelAnimationTest, TheMainScreenComesApartAndCallsOffAWaitingLevelPanel) {
    auto& screen = canvas.add<ScaleGO>();
    screen.mainPanel = canvas.addChild("main");
    screen.BtnPlay = screen.mainPanel->addChild("play").add<Button>();
    for (auto& image : screen.mainImages) image = screen.mainPanel->addChild("image").add<Image>();
    screen.levelPanel = canvas.addChild("levels").setActive(false);
    screen.levelBg = screen.levelPanel->add<Image>(Color::hex(0));
    screen.OpenListLevel(0.1f);
    // Closing the main screen calls off the panel asked for just before, so the next request has
    // to come after it to survive. Had the first wait of 0.1 s lived on, the level panel would be
    // open at 1.1 s.
    screen.CloseMain();
    screen.OpenListLevel(1.2f);
    run(1.1f);
    EXPECT_TRUE(screen.mainPanel->active());
    EXPECT_FALSE(screen.levelPanel->active());
    run(0.9f);
    EXPECT_FALSE(screen.mainPanel->active());
    EXPECT_TRUE(near(screen.BtnPlay->node().scale(), Vec2(2)));
    EXPECT_EQ(screen.mainImages[0]->color.a, 0);
    EXPECT_TRUE(near(screen.mainImages[1]->node().worldPosition(), {-11, 0}));
    EXPECT_TRUE(screen.levelPanel->active());
    EXPECT_EQ(screen.levelBg->color, Color{});
}

TEST_F(PanelAnimationTest, WhatIsStillToBeTypedShowsAsBlanksOnItsOwnLines) {
    // A character still to come shows as one blank, whatever its length in bytes. Line breaks
    // stand from the start, and each one not yet typed adds a blank at the end: for "ab\ncd" the
    // first frame has two blanks, the break, then three blanks for the break, c and d. The step
    // from three trailing blanks to two is the break being typed.
    const std::vector<std::string> cases[] = {
        {"  \n   ", "a \n   ", "ab\n   ", "ab\n  ", "ab\nc ", "ab\ncd"},
        {" \n \n   ", "é\n \n   ", "é\n \n  ", "é\nb\n  ", "é\nb\n ", "é\nb\nc"},
        {"   ", "é  ", "éè ", "éèa"},
        {""},
    };
    for (const auto& expected : cases) {
        Node& node = canvas.addChild("text");
        const auto& text = node.add<Text>(expected.back()).text;
        node.add<TextAminRunWord>();
        std::vector<std::string> shown;
        for (int frame = 0; frame < 20; ++frame) {
            step();
            // Frames that show the same text count once, so the test doesn't depend on how many
            // frames a character takes.
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(PanelAnimationTest, TheTypewriterTypesAssignedTextPausesAndSkips) {
    Node& node = canvas.addChild("text");
    Text& shown = node.add<Text>("old");
    const auto& text = shown.text;
    auto& typewriter = node.add<TextAminRunWord>();
    // Text assigned after creation but before the first frame replaces what the Text component
    // held.
    typewriter.ORIGINAL_TEXT = "a long sentence";
    step(10);
    EXPECT_THAT(text, testing::MatchesRegex("a l[a-z]* +"));
    world.time.scale = 0;
    // These frames let the pause take effect before the text is noted for comparison.
    step(2);
    const std::string paused = text;
    step(10);
    EXPECT_EQ(text, paused);
    world.time.scale = 1;
    typewriter.SkipTypewriter();
    step(4);
    EXPECT_EQ(text, "a long sentence");
    EXPECT_EQ(shown.layoutText, "") << "a text given after the typing would stand in the typed text's lines";
    typewriter.StartTypewriter();
    step();
    // Starting again blanks the whole sentence, which has 15 characters.
    EXPECT_EQ(text, std::string(15, ' '));
}

} // namespace
} // namespace spellbough
