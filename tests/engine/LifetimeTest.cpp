/*
 * Tests how long things live: components, sequences, tweens, listeners, signals and scenes. Most
 * tests have a Probe or its callbacks write words into a shared trace, then compare the trace with
 * the exact order expected, so an extra entry fails as surely as a missing one. The world moves
 * only when stepped, which makes it possible to say in which frame a hook or a resumed sequence
 * must run.
 */
#include "engine/anim/Tween.h"
#include "engine/platform/Web.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    void note(const std::string& what) { trace_.push_back(name_ + what); }
    // The strings are taken by value because a coroutine keeps its parameters in its own frame. A
    // reference to a temporary would dangle by the time the sequence resumes.
    Sequence notes(std::string first, Wait wait, std::string second) {
        note(first);
        co_await wait;
        note(second);
    }
    Sequence acts(std::function<void()> action) {
        co_await nextFrame();
        action();
        note("acted");
        // The point at which an ended sequence has to stop: the step that ended it still notes
        // "acted", but "went on" must not follow.
        co_await nextFrame();
        note("went on");
    }
    Sequence fetches() {
        // Awaiting another sequence holds this one until the inner one has finished, so "waited"
        // comes before the request is made.
        co_await notes("asks", nextFrame(), "waited");
        const auto request = engine().web().get("http://localhost/");
        co_await request;
        note(request->error);
    }

private:
    Trace& trace_;
    std::string name_;
};

class Hooks : public Probe {
public:
    using Probe::Probe;

private:
    void onCreate() override { note(" create"); }
    void onEnable() override { note(" enable"); }
    void onStart() override { note(" start"); }
    void onUpdate(float) override { note(" update"); }
    void onDisable() override { note(" disable"); }
    void onDestroy() override { note(" destroy"); }
};

class Lifetime : public EngineTest {
protected:
    Probe& probe() { return root.addChild("probe").add<Probe>(trace, ""); }
    // Empties the trace as well, so each expectation sees just what happened since the one before.
    Trace take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(Lifetime, HooksWaitForWiringAndForTheFirstActivation) {
    // The hooks must hold back until this function has finished, when all children exist. The
    // inactive child gets none of them, not even its creation.
    Node& made = instantiate({"pair", [&](Node& node) {
                                  node.add<Hooks>(trace, "a");
                                  node.addChild("later").setActive(false).add<Hooks>(trace, "b");
                                  trace.emplace_back("wired");
                              }});
    step();
    EXPECT_THAT(take(), ElementsAre("wired", "a create", "a enable", "a start", "a update"));

    made.at("later").setActive(true);
    const Handle<Node> watched = made.at("later");
    // Destruction waits for the end of the step: the handle still holds, and both components get
    // one more update before they are disabled and destroyed.
    made.destroy();
    EXPECT_TRUE(watched);
    step();
    EXPECT_THAT(take(), ElementsAre("b create", "b enable", "b start", "a update", "b update", "a disable", "b disable",
                                    "a destroy", "b destroy"));
    // A new node may reuse the memory of the destroyed one. The old handle must not take it for
    // its own node, and using the handle throws.
    root.addChild("takes the freed slot");
    EXPECT_FALSE(watched);
    EXPECT_THROW(watched->destroy(), std::logic_error);
}

TEST_F(Lifetime, SequencesFollowTheirOwnClockAndSurviveDisabling) {
    Probe& owner = probe();
    owner.start(owner.notes("game", seconds(0.5f), "game done"));
    owner.start(owner.notes("real", realSeconds(0.5f), "real done"));
    owner.start(owner.notes("named", seconds(0.1f), "named done"), "doomed");
    owner.stop("doomed");
    owner.setEnabled(false);
    // At half speed the real wait of 0.5 s ends with frame 30 and the game wait with frame 60. The
    // stopped sequence would have been due at frame 12, and disabling the owner holds up neither
    // of the others.
    world.time.scale = 0.5f;
    step(29);
    EXPECT_THAT(take(), ElementsAre("game", "real", "named"));
    step();
    EXPECT_THAT(take(), ElementsAre("real done"));
    step(30);
    EXPECT_THAT(take(), ElementsAre("game done"));
}

TEST_F(Lifetime, ASequenceThatEndsItselfFinishesItsStepAndNoMore) {
    world.scenes.add("next", {[](Node&) {}});
    // Each entry ends the sequence from within its own running step, so its frame must outlive the
    // call that cancels it.
    const std::vector<std::function<void(Probe&)>> endings{
        [](Probe& owner) { owner.stopAll(); },
        [](Probe& owner) { owner.node().setActive(false).setActive(true); },
        [](Probe& owner) { owner.node().destroy(); },
        [](Probe& owner) { owner.destroy(); },
        [](Probe&) { engine().scenes.load("next"); },
    };
    for (const auto& end : endings) {
        Probe& owner = probe();
        owner.start(owner.acts([&] { end(owner); }));
        step(4);
        EXPECT_THAT(take(), ElementsAre("acted"));
    }
}

TEST_F(Lifetime, ASequenceAwaitsAnotherAndAWebRequest) {
    Probe& owner = probe();
    owner.start(owner.fetches());
    // One step ends the inner wait and the next delivers the failed request, whose error text the
    // sequence notes.
    step(2);
    EXPECT_THAT(take(), ElementsAre("asks", "waited", "No network"));
}

TEST_F(Lifetime, ARepeatingCallDoesNotDrift) {
    int calls = 0;
    probe().repeat("tick", 0, 0.025f, [&] { ++calls; });
    run(10.01f);
    // One call at 0 and 400 more up to 10 s. The interval is one and a half frames, so counting
    // each wait from the frame of the last call would round it up to two and give about 301.
    EXPECT_EQ(calls, 401);
}

TEST_F(Lifetime, TweensAndListenersDieWithTheirOwner) {
    Signal<> signal;
    Probe& owner = probe();
    signal.connect(owner, [&] { trace.emplace_back("heard"); });
    tween::move(owner.node(), {1, 1}, 0.5f).then([&] { trace.emplace_back("arrived"); });
    // Destroyed at 0.2 s, the owner hears the signal at 0.1 s but not the later one, and its tween
    // of 0.5 s must not call its ending.
    owner.node().destroy(0.2f);
    run(0.1f);
    signal.emit();
    run(1);
    signal.emit();
    EXPECT_THAT(trace, ElementsAre("heard"));
}

TEST_F(Lifetime, AListenerMayChangeOrDestroyTheSignalItHears) {
    auto signal = std::make_unique<Signal<>>();
    Probe& second = probe();
    // While the signal is being emitted, this listener removes the next one, adds another and
    // destroys the signal itself. The removed one must stay silent, the newcomer has missed this
    // round, and the third must still be called.
    signal->connect([&] {
        signal->disconnect(second);
        signal->connect([&] { trace.emplace_back("newcomer"); });
        signal.reset();
    });
    signal->connect(second, [&] { trace.emplace_back("second"); });
    signal->connect([&] { trace.emplace_back("third"); });
    signal->emit();
    EXPECT_THAT(trace, ElementsAre("third"));
}

TEST_F(Lifetime, ABackgroundLoadWaitsForLeaveAndKeepsLastingNodes) {
    world.scenes.add("next", {[](Node& scene) { scene.addChild("new"); }});
    const Handle<Probe> passing = probe();
    const Handle<Probe> lasting = probe();
    lasting->node().keepAcrossScenes();
    // The wait of 2 s spans the second spent holding the load and the second after its release, so
    // "after" shows that the sequence ran on through the change of scene.
    lasting->start(lasting->notes("before", seconds(2), "after"));

    const auto load = world.scenes.loadInBackground("next");
    // Loading may go ahead, but progress stops at the held value and the old scene stays alive
    // until activation is allowed.
    load->allowActivation = false;
    run(1);
    EXPECT_EQ(load->progress, SceneLoad::heldProgress);
    EXPECT_TRUE(passing);

    load->allowActivation = true;
    run(1);
    EXPECT_TRUE(load->done);
    EXPECT_FALSE(passing);
    EXPECT_TRUE(root.find("new"));
    EXPECT_THAT(trace, ElementsAre("before", "after"));
}

TEST_F(Lifetime, AStallIsNotOneGiantFrame) {
    // Thirty seconds pass in one step, yet the game is told of no more than the longest frame, so
    // nothing leaps ahead after a stall.
    world.step(30);
    EXPECT_EQ(world.time.delta, Time::longestFrame);
}

} // namespace
} // namespace spellbough
