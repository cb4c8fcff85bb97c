#pragma once

#include "board/ComboController.h"
#include "core/Records.h"
#include "engine/render/Polyline.h"

namespace spellbough {

/// Follows the finger across the wheel and draws the line. It judges each word, whether swiped or completed by a hint,
/// and keeps the streak that earns knowledge.
class LineDrawer : public Component {
public:
    static inline Handle<LineDrawer> instance;

    /// The centres of the selected tiles, in canvas units from the screen's lower left corner.
    std::vector<Vec2> nodes;
    Handle<Polyline> line;
    /// The points that the line passes through, and the curve drawn through them.
    std::vector<Vec2> ListPointWord;
    std::vector<Vec2> ListPointLine;
    Handle<ComboController> combo;
    /// The word judged last.
    std::string ResultCurrent;
    /// New words found in a row.
    int CountCombo = 0;
    /// Letters in the swipe in progress, which is also the next note to play.
    int countPointTouch = 0;
    /// This is the player's newest level, so words earn knowledge.
    bool isShowCombo = false;
    /// Fails since the last new word or nudge.
    int countWrong = 0;

    /// Adds the tile under the pointer to the swipe, if there is a free one.
    bool selectTileAt(Vec2 pointer);
    void AddNewPoint(Vec2 point);
    void ClearPoints();
    static std::string ReturnWord(const std::vector<WordClass>& letters);

    /// Judges a word that a revealed cell has completed.
    void CheckCombo(const std::string& word);
    /// Silently marks a word that restored cells have completed.
    static void CheckComboSatart(const std::string& word);

private:
    enum class Verdict { NewAnswer, OldAnswer, NewBonus, OldBonus, Fail };

    // The swipe: LineDrawer.cpp
    void onCreate() override;
    void onStart() override;
    void onUpdate(float dt) override;
    void hold(Vec2 pointer);
    void takeBackLetterAt(Vec2 pointer);
    void release();
    void endSwipe();
    /// Ends the swipe in progress without judging it.
    void dropSwipe();
    void nudge();

    // The judgement: LineDrawerJudgement.cpp
    static Verdict judge(const std::string& word);
    void judgeSwipe();
    void acceptSwipedAnswer();
    void acceptBonusWord();
    void fail();
    void extendStreak();
    void praise() const;
    void earnKnowledge() const;
};

} // namespace spellbough
