/*
 * Works the shared controls as a player would, with clicks and drags on a test canvas, and checks
 * which presses arrive and how the controls look once their animations are over. Counters and
 * captured indices stand for a screen's own handlers. The animation tests interrupt a clip or hide
 * its node, then let time run on and look for the resting pose.
 */
#include "scenes/widgets/Widgets.h"

#include "support/EngineTest.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, APopupSwallowsPressesMeantForWhatLiesUnderIt) {
    int under = 0;
    int closed = 0;
    // The two buttons lie under different parts of the popup. This one, at y = 870, is outside the
    // card, which ends at 550, so the dim layer has to stop its press. The other lies behind the
    // card itself.
    Button& corner = widgets::glassButton(canvas, "under", "back", {-450, 870}).onClick(canvas, [&] { ++under; });
    Button& middle = widgets::wideButton(canvas, "under", "PLAY", {0, 0}).onClick(canvas, [&] { ++under; });
    auto [popup, card] = widgets::popup(canvas, "SETTINGS", {860, 1100});
    Button& close = widgets::closeButton(card, "close").onClick(canvas, [&] { ++closed; });
    step();

    for (const Button* button : {&corner, &middle, &close}) click(button->node());
    EXPECT_EQ(under, 0);
    EXPECT_EQ(closed, 1);

    // For a double click's span after the popup has gone, a stand-in for its dim layer keeps the presses.
    popup.setActive(false);
    click(corner.node());
    EXPECT_EQ(under, 0);
    run(doubleClickSeconds);
    click(corner.node());
    EXPECT_EQ(under, 1);
}

TEST_F(WidgetsTest, AnAnimatedPopupComesBackWholeAfterHidingEvenWhileTimeStandsStill) {
    // Set before the popup is built, so both the hiding and the return have to run without the
    // game's time.
    world.time.scale = 0;
    const widgets::Popup popup = widgets::popup(canvas, "PAUSED", {800, 800});
    Animator& animator = widgets::animatePopup(popup.root);
    animator.onEvent.connect([&](const std::string& event) { popup.root.setActive(event != "hidden"); });

    animator.play("Hide");
    run(0.5f);
    ASSERT_FALSE(popup.root.active());

    // Nothing is played here: switching the node on has to be enough to undo what Hide did to the
    // card.
    popup.root.setActive(true);
    run(0.5f);
    EXPECT_FLOAT_EQ(popup.card.alpha, 1);
    EXPECT_FLOAT_EQ(popup.card.scale().x, 1);
}

TEST_F(WidgetsTest, AControlEndsUprightWhicheverStateInterruptsItsEntrance) {
    for (const char* state : {"Show", "Click", "Warning", "NoEnough", "AddWord"}) {
        Node& control = widgets::priceButton(canvas, "hint", "bulb", {100, 200}, 100).node();
        Animator& animator = widgets::animateControl(control);
        animator.play("Show");
        // Two steps leave the entrance unfinished, so the next state starts from a half-shown
        // control. The first case restarts the entrance itself.
        step(2);
        animator.play(state);
        run(1.5f);
        EXPECT_NEAR(control.scale().y, 1, 1e-4) << state;
        EXPECT_NEAR(control.rotation(), 0, 1e-4) << state;
        EXPECT_FLOAT_EQ(control.alpha, 1) << state;
    }
}

TEST_F(WidgetsTest, TheLastRowOfAListCanBeScrolledToAndPressed) {
    const auto list = widgets::scrollList(canvas, "list", {0, 0}, {800, 600}, {760, 150});
    int pressed = -1;
    for (int i = 0; i < 8; ++i) {
        widgets::plainButton(list.content, "row", {0, 0}, {760, 150}).onClick(canvas, [&pressed, i] { pressed = i; });
    }
    step(2);
    // Eight rows of 150 need at least 1200 in a list 600 high, so the last one starts outside the
    // visible part and must not take a press there.
    click(list.content.child(7));
    EXPECT_EQ(pressed, -1);

    drag({540, 700}, {540, 1800});
    // Lets the list come to rest after the drag, so that the row is not moving when it is clicked.
    run(2);
    click(list.content.child(7));
    EXPECT_EQ(pressed, 7);
}

} // namespace
} // namespace spellbough
