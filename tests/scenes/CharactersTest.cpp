/*
 * Plays the animated characters on a test canvas and checks what a screen would notice of them:
 * the events they raise, the nodes they show and the texts on a card. A table pairs each animator
 * with its states and the events expected from them, and one loop plays them all. The other tests
 * follow a single character more closely, stepping the world's time between looks at its nodes.
 */
#include "scenes/characters/Characters.h"

#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace spellbough {
namespace {

using CharactersTest = EngineTest;
using Names = std::vector<std::string>;

// The screens wait for these events, so a clip that lacks one would leave the player stuck.
TEST_F(CharactersTest, EveryStatePlaysAndRaisesTheEventsThatScreensWaitFor) {
    struct Case {
        // A reference, since the animator belongs to a node on the canvas and is only borrowed
        // here.
        Animator& character;
        std::vector<std::pair<std::string, Names>> states;
    };
    const Names words{"MEADOW"};
    const Case cases[] = {
        {characters::piggy(canvas, {}),
         {{"on", {}}, {"off", {}}, {"full", {"end_full"}}, {"ear_coin", {"particle", "end_earn_coin"}}}},
        {characters::giftBox(canvas, {}), {{"idle", {}}, {"click", {"end_click"}}, {"idle_coin", {}}}},
        {characters::sun(canvas, {}), {{"in", {"end_in"}}, {"idle", {}}, {"out", {"end_out"}}}},
        {characters::logo(canvas, {}), {{"in", {"end_in"}}, {"idle", {}}, {"out", {"end_out"}}}},
        {characters::hand(canvas, {}), {{"tap", {}}, {"swipe", {}}, {"rub", {}}}},
        {characters::padlock(canvas, {}), {{"shake", {}}, {"open", {}}}},
        {characters::sapling(canvas, {}), {{"insight_up", {}}}},
        {characters::praiseBanner(canvas, {}), {{"notication", {"end_notication"}}}},
        {*instantiate(characters::coinFlash(), canvas).get<Animator>(), {{"Money", {}}}},
        {*characters::luckyCard(canvas, "card", {}, words).node().child(0).get<Animator>(),
         {{"idle", {}}, {"click", {"move_off", "end_click"}}, {"idle_2", {}}}},
    };

    for (const auto& [character, states] : cases) {
        Names heard;
        character.onEvent.connect([&heard](const std::string& event) { heard.push_back(event); });
        for (const auto& [state, events] : states) {
            SCOPED_TRACE(character.node().name + " " + state);
            heard.clear();
            character.play(state, false);
            // Three seconds must be enough for the whole clip. The lists are compared in full, so
            // a missing, extra, repeated or misplaced event fails, and a state with an empty list
            // must stay silent.
            run(3);
            EXPECT_EQ(heard, events);
        }
        // The listener refers to heard, which ends with this pass of the loop, so it has to go
        // first.
        character.onEvent.clear();
    }
}

TEST_F(CharactersTest, TheSleepingPiggysSnoreIsDrawnAndRises) {
    Animator& piggy = characters::piggy(canvas, {});
    EXPECT_TRUE(piggy.node().findAll<Text>(Node::Search::All).empty());
    Node* snore = piggy.node().find("rig/snore");
    ASSERT_NE(snore, nullptr);
    piggy.play("off", true);
    run(1);
    EXPECT_GT(snore->alpha, 0.5f);
    EXPECT_GT(snore->position().y, 0);
}

TEST_F(CharactersTest, ALuckyCardTurnsOverToItsOneWordAndCanBeDealtAgain) {
    const Names words{"MEADOW", "brook"};
    Node& card = characters::luckyCard(canvas, "card", {}, words).node();
    Animator& animator = *card.child(0).get<Animator>();
    const auto visibleTexts = [&card] {
        Names texts;
        for (const Text* text : card.findAll<Text>()) texts.push_back(text->text);
        return texts;
    };

    // The attachments are named with one capital whatever the case of the words passed in: MEADOW
    // gives Meadow and brook gives Brook. The second call replaces the first, which is why Brook
    // is expected below.
    ASSERT_TRUE(animator.setAttachment("text_title", "word/Meadow"));
    ASSERT_TRUE(animator.setAttachment("text_title", "word/Brook"));
    animator.play("click");
    run(1);
    EXPECT_EQ(visibleTexts(), Names{});
    run(2);
    animator.play("idle_2");
    run(1);
    EXPECT_EQ(visibleTexts(), (Names{"WORD OF THE DAY", "Brook"}));

    // A single step after leaving the face-up state must be enough to hide both texts and to bring
    // the back to its full size.
    animator.play("idle");
    step();
    EXPECT_EQ(visibleTexts(), Names{});
    EXPECT_TRUE(card.findDescendant("back")->active());
    EXPECT_EQ(card.findDescendant("back")->scale(), Vec2(1));
}

} // namespace
} // namespace spellbough
