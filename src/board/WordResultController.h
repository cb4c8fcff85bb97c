#pragma once

#include "core/Records.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// The strip above the wheel. It spells the swipe in progress and acts out the verdict: an answer flies into the grid,
/// a bonus word into the jar, a wrong word shakes. It also opens the jar's gift box when a word has filled it.
/// Its node has an Animator, and its first child is the visible strip.
class WordResultController : public Component {
public:
    static inline Handle<WordResultController> instance;

    /// Holds the word.
    Handle<Node> ParentContent;
    /// The pill behind the word.
    Handle<Node> widchPanel;
    /// The word on the strip: a Text, and an Animator with "Hide".
    Template ItemWord;
    /// One flying letter of an answer, and one of a bonus word. Each holds a Text.
    Template Word;
    Template WordBonusFly;
    /// Holds whatever flies, and marks where it starts.
    Handle<Node> parent;
    /// Carries a bonus word's letters to the jar.
    Template parentTg;
    /// The number of letters shown last.
    int countKey = 0;
    /// The jar's gift box is due.
    bool isReally = false;

    void LoadDataWordResult(const std::vector<WordClass>& CurentValue);
    /// A new answer.
    void ClearWord();
    void ClearWordFail();
    /// A swipe that ended unjudged: its letters just go.
    void ClearWordDropped();
    /// An answer found before.
    void ClearWordIsHaveResult(const spellbough::Word& value);
    /// A bonus word found before.
    void CleraWordisHave();
    /// A new bonus word, which the judgement has just counted.
    void ClearHaveBonus(const std::string& word);
    void HideInWin();
    /// The one way that the jar's gift box opens, in its turn among the scene's popups. The gold it offers is in the
    /// store already, unclaimed.
    static void openJarGift();

private:
    void onCreate() override;
    void onStart() override;
    Sequence DelayClearWord(std::vector<Vec2> targets, std::vector<std::string> letters);
    Sequence DelayClearWordFail();
    Sequence DelayClearIsHaveInResult(spellbough::Word value);
    Sequence DelayClearIsHave();
    Sequence DelayClearHaveBonus(std::string word, bool fillsJar);
    Sequence delayAnimationWordReward();
    Sequence delayOpenJarGift();
    /// Hides the strip.
    Sequence tatdotngot();

    void play(std::string_view state);
    Sequence pulse();
    // These leave the strip alone if the player has begun the next word by now.
    void hideStrip(Handle<Node> judged);
    void removeWord(Handle<Node> judged, bool playsHide = true);
    void flyToCell(const std::string& letter, Vec2 from, Vec2 target);
    void flyToJar(const std::string& word);

    Handle<Node> item;
};

} // namespace spellbough
