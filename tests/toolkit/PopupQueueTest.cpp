/*
 * Checks that popups which ask a PopupQueue for a turn open one after another. An Asker runs a
 * coroutine that awaits its turn and then activates the popup; the queue sees from the watched
 * nodes whether one is open. The fixture's popup helper creates and watches an inactive node, and
 * ask starts a wait for it. Simulated time then shows who opens and when.
 */
#include "toolkit/PopupQueue.h"
#include "support/EngineTest.h"

namespace spellbough {
namespace {

/// Sits on the node that starts it, and opens its popup when its turn comes.
class Asker : public Component {
public:
    // The coroutine runs under the name "ask", by which it can be stopped later.
    void ask(Handle<PopupQueue> queue, Handle<Node> popup, float delay) { start(askFor(queue, popup, delay), "ask"); }

private:
    // The parameters are handles taken by value, because the coroutine's frame outlives the call
    // that starts it.
    static Sequence askFor(Handle<PopupQueue> queue, Handle<Node> popup, float delay) {
        co_await queue->turn(seconds(delay));
        // The popup opens as soon as the turn comes, since the queue learns from its active state
        // that the place is taken.
        popup->setActive(true);
    }
};

class PopupQueueTest : public EngineTest {
protected:
    PopupQueueTest() : queue(canvas.add<PopupQueue>()) {}

    Node& popup(const char* name) {
        Node& node = canvas.addChild(name).setActive(false);
        queue.watch(node);
        return node;
    }
    Asker& ask(Node& which, float delay) {
        auto& asker = canvas.addChild("asker").add<Asker>();
        asker.ask(queue, which, delay);
        return asker;
    }

    PopupQueue& queue;
};

TEST_F(PopupQueueTest, PopupsOpenOneAtATimeInTheOrderThatTheyAskedEachAfterItsOwnDelay) {
    Node& gift = popup("gift");
    Node& rating = popup("rating");
    Node& card = popup("card");
    ask(gift, 1);
    ask(rating, 0.5f);
    ask(card, 1);
    EXPECT_FALSE(queue.isClear());

    run(0.95f);
    // The rating's delay of 0.5 s has passed, but the gift asked first and holds it back until its
    // own 1 s is over.
    EXPECT_FALSE(gift.active() || rating.active() || card.active());
    run(0.1f);
    EXPECT_TRUE(gift.active());
    run(2);
    EXPECT_FALSE(rating.active());

    gift.setActive(false);
    // One frame is enough, because the delays run side by side: the rating's ran out while the
    // gift was open.
    step();
    EXPECT_TRUE(rating.active());
    EXPECT_FALSE(card.active());
    rating.setActive(false);
    step();
    EXPECT_TRUE(card.active());
    card.setActive(false);
    EXPECT_TRUE(queue.isClear());
}

TEST_F(PopupQueueTest, APopupWaitsForAPanelThatThePlayerOpenedDuringItsDelay) {
    Node& shop = popup("shop");
    Node& gift = popup("gift");
    ask(gift, 1);
    run(0.5f);
    shop.setActive(true);
    // The gift's delay ends at 1 s while the shop is open, so the turn comes only after the shop
    // closes.
    run(3);
    EXPECT_FALSE(gift.active());
    shop.setActive(false);
    step();
    EXPECT_TRUE(gift.active());
}

// Such as a finger that draws a word: the popup comes once the word is done, and the word is not held up meanwhile.
TEST_F(PopupQueueTest, APopupWaitsForWhatHoldsTheQueueWhichGoesOnMeanwhile) {
    bool isDrawing = false;
    queue.holdWhile([&] { return isDrawing; });
    Node& gift = popup("gift");
    ask(gift, 0.5f);
    run(0.25f);
    isDrawing = true;
    // A waiting popup doesn't make the queue busy while something holds it, so whatever holds it
    // can carry on.
    EXPECT_TRUE(queue.isClear());
    run(2);
    EXPECT_FALSE(gift.active());
    EXPECT_TRUE(queue.isClear());
    isDrawing = false;
    // The hold is over and the gift's delay has long passed, so the queue is taken even before the
    // popup opens in the next frame.
    EXPECT_FALSE(queue.isClear());
    step();
    EXPECT_TRUE(gift.active());
    EXPECT_FALSE(queue.isClear());
}

TEST_F(PopupQueueTest, AWaitThatIsStoppedGivesUpItsPlaceAndHoldsNothingBack) {
    const struct {
        const char* how;
        std::function<void(Asker&)> stop;
    } endings[] = {{"stopped", [](Asker& asker) { asker.stop("ask"); }},
                   {"deactivated", [](Asker& asker) { asker.node().setActive(false); }},
                   {"destroyed", [](Asker& asker) { asker.node().destroy(); }}};
    // The endings share one queue, so each round must leave it clear for the next.
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        Node& first = popup("first");
        Node& second = popup("second");
        Asker& asker = ask(first, 1);
        ask(second, 1);
        run(0.5f);
        ending.stop(asker);
        // 1.1 s have passed since both asked. The second opens at its own time, without waiting
        // for the place that the first gave up.
        run(0.6f);
        EXPECT_FALSE(first.active());
        EXPECT_TRUE(second.active());
        second.setActive(false);
        step();
        EXPECT_TRUE(queue.isClear());
    }
}

} // namespace
} // namespace spellbough
