/*
 * Posts one event to listeners that note their names, and checks who hears it when a listener
 * throws, when the list changes during the post, and when a scene or an owner goes away.
 */
#include "core/EventDispatcher.h"
#include "engine/platform/Resources.h"

#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace spellbough {
namespace {

using namespace EventDispatcherExtension;

class EventDispatcherTest : public EngineTest {
protected:
    EventDispatcher::ListenerId listen(
        char name, std::function<void()> then = [] {}) {
        return RegisterListener(screen, EventID::PanelShop, [this, name, then] {
            // Noted before `then` runs, so a listener that throws still shows up in that post.
            heard += name;
            then();
        });
    }
    std::string post() {
        PostEvent(screen, EventID::PanelShop);
        // Empties the record, so each post reports only its own listeners.
        return std::exchange(heard, {});
    }

    // Hangs under the persistent root and so outlives the scene change in the last test, where it
    // is still used to post.
    Component& screen = world.persistentRoot().addChild("screen").add<Component>();
    std::string heard;
};

TEST_F(EventDispatcherTest, AFailingListenerIsLoggedAndDroppedWhileTheRestHear) {
    const LogCapture log;
    listen('A');
    listen('B', [] { throw std::runtime_error("broken panel"); });
    listen('C');
    EXPECT_EQ(post(), "ABC");
    EXPECT_EQ(post(), "AC");
    EXPECT_TRUE(log.contains("broken panel"));

    // A broken installation is not one listener's fault, and the game ends with the asset named.
    listen('D', [] { resources::read("art/nothing.svg"); });
    EXPECT_THROW(post(), resources::MissingAsset);
}

TEST_F(EventDispatcherTest, ListenersMayChangeTheListInMidPost) {
    EventDispatcher::ListenerId removed = 0;
    listen('A', [&] {
        // `removed` is captured by reference, since B gets its id only after A is registered.
        EventDispatcher::Instance().RemoveListener(EventID::PanelShop, removed);
        listen('N', [] { EventDispatcher::Instance().ClearAllListener(); });
    });
    removed = listen('B');
    listen('C');
    EXPECT_EQ(post(), "AC");
    // N, added during the first post, is heard from the second one on. It then clears the list,
    // including the second N that A has just added.
    EXPECT_EQ(post(), "ACN");
    EXPECT_EQ(post(), "");
}

TEST_F(EventDispatcherTest, ListenersGoWithTheirSceneOrTheirOwner) {
    Node& panel = root.addChild("panel");
    RegisterListener(panel.add<Component>(), EventID::PanelShop, [&] { heard += 'P'; });
    listen('A');
    panel.destroy();
    step();
    EXPECT_EQ(post(), "A");

    world.scenes.add("next", {[](Node&) {}});
    world.scenes.load("next");
    step();
    EXPECT_EQ(post(), "");
}

} // namespace
} // namespace spellbough
