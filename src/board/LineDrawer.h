#pragma once

#include "board/ComboController.h"
#include "board/WordController.h"
#include "core/Records.h"
#include "engine/input/Input.h"
#include "engine/render/Polyline.h"

#include <span>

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

    void AddNewPoint(Vec2 point);
    void ClearPoints();
    static std::string ReturnWord(const std::vector<WordClass>& letters);

    /// A finger holds a stroke on the wheel: it has lit letters and is still down, or it went down within the pause
    /// after a release and is read from its press when the pause ends. A popup that comes up by itself waits for it.
    bool isHoldingStroke() const;
    /// Ends the swipe in progress unjudged, before the tiles or the strip change under it. The fingers down now are
    /// not read again until they are lifted.
    void abandonSwipe();
    /// Judges a word that a revealed cell has completed.
    void CheckCombo(const std::string& word);
    /// Silently marks a word that restored cells have completed.
    static void CheckComboSatart(const std::string& word);

private:
    enum class Verdict { NewAnswer, OldAnswer, NewBonus, OldBonus, Fail };

    /// A pointer as the wheel follows it.
    struct Finger {
        /// Its pointer's.
        int id = 0;
        /// Counts the fingers met, so that one lifted and put down again is another.
        int serial = 0;
        /// Where it has been: the points read last, which tell where it came from, and then those still to read.
        std::vector<Vec2> path;
        std::size_t read = 0;
        bool isLifted = false;
        /// It stood still in this frame.
        bool isResting = false;
        /// Not read until it is lifted.
        bool isIgnored = false;

        /// Passes over what it has done so far unread.
        void skip() { read = path.size(); }
        /// Forgets what has been read, but for where it came from.
        void forgetRead();
    };

    // The swipe: LineDrawer.cpp
    void onCreate() override;
    void onStart() override;
    void onUpdate(float dt) override;
    void trackFingers();
    void meet(const InputPointer& pointer);
    void readFingers();
    Finger* swipingFinger();
    /// Reads a finger's way across the wheel (`readSwipe`) and draws the line to where the finger is.
    void follow(Finger& finger);
    void select(WordController& tile);
    void takeBackLastLetter();
    void release();
    void endSwipe();
    /// Ends the swipe in progress without judging it.
    void dropSwipe();
    void nudge();

    std::vector<Finger> fingers_;
    int fingersMet_ = 0;
    /// The serial of the finger that started the swipe in progress. It holds the wheel until it is lifted.
    std::optional<int> swiping_;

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
