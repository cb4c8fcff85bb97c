#pragma once

#include "board/BoardGeometry.h"
#include "board/LetterGrid.h"
#include "board/LoactionChangleWord.h"
#include "board/LocationWord.h"
#include "engine/anim/Tween.h"

namespace spellbough {

/// The answer grid. It builds and restores the cells, reveals them for found words and for hints, keeps the level in
/// progress stored, and decides when the level is won.
class ListAnswerController : public Component {
public:
    static inline Handle<ListAnswerController> instance;
    static constexpr int pickHintPrice = 200;

    /// The areas of the grid and of its copy on the pick-a-cell overlay. Each has a GridLayout.
    Handle<Node> TranParenAnser;
    Handle<Node> TranParenAnserHint;
    Handle<Node> PanelHintChoose;
    /// A letter cell, which carries LocationWord, and a gap.
    Template WordAnserGO;
    Template WordAnserGONull;
    /// The letter cells, row by row, and their copies on the overlay.
    std::vector<Handle<LocationWord>> ListGO;
    std::vector<Handle<LocationWord>> ListGOHint;
    /// The cell sizes that the columns and the rows allow.
    int widthAnser = 0;
    int hightAnser = 0;
    /// The words that `checkCombo` or `checkAnotherWord` found last.
    std::vector<std::string> lstStringKQ;
    /// The cells sweep in from the top left corner (1) or toward it (0).
    int StypeShow = 0;
    CurrentLevel currentLevelSave;
    /// The indices of the cells that do not show their letter yet.
    std::vector<int> divideRatio;
    /// The challenge coins that have not flown.
    Template goCoinChangleWord;
    Handle<Node> ParenCoinChangleWord;
    std::vector<Handle<LoactionChangleWord>> ListGoChangleWord;
    /// The markers that point the coins out until their introduction closes.
    Template goTutChangleWord;
    Handle<Node> ParenTutChangleWord;
    std::vector<Handle<Node>> ListGoTutChangleWord;

    // The grid: ListAnswerController.cpp

    /// The grid without its empty columns on the right. Lowers the level's `widthAr` to match.
    static LetterGrid CustumText(const LetterGrid& value);
    /// Null where there is no letter.
    LocationWord* cellAt(int i, int j) const;
    bool isFilled() const;
    /// Every cell of the word is revealed, leaving out the one at row `a`, column `b`.
    bool CheckWordCombo(const Word& value, int a = -1, int b = -1) const;
    /// Counts the complete words through a cell, across before down.
    int checkCombo(const LocationWord& go);
    /// Counts a crossing answer as found when the cell at row `m`, column `n` is all that it lacks.
    void checkAnotherWord(int m, int n);
    /// Points out an answer that was swiped again.
    void ShowIsHave(const Word& value);
    /// Stores the level in progress with the cells on their way, unless the win has already settled it. A replay has a
    /// record of its own.
    void storeProgress() const;
    void HideBackToMainMenu();

    // Found answers and the win: ListAnswerControllerReveal.cpp

    /// Reveals a swiped answer letter by letter.
    Sequence DelayShowKey(Word value);
    /// Counts an answer that hints have completed.
    void DelayShowKeyHint(const Word& value);
    /// Declares the level won if every cell is revealed.
    bool checkWinForHint();
    /// Soon lights up the last missing word, when only one is left.
    void ShowHightLight();

    // Hints: ListAnswerControllerHints.cpp

    /// These two tell whether they reveal anything, and so whether the hint is to be paid for.
    bool HintWord();
    bool HintGreat(int Count);
    /// Fills the pick-a-cell overlay with a copy of the grid.
    void HintWordRandom();
    void closePickOverlay();
    /// Reveals the picked cell and charges for it.
    void ActionHintChoose(int I, int J);

    // Challenge coins: ListAnswerControllerCoins.cpp

    /// Pays the coin of a cell, if it has one, and flies it to the counter.
    Sequence delayShowChangleWord(int i, int j);
    /// A value tween in real time.
    static void ValueFromTo(Node& gameObject, float from, float to, float time, std::function<void(float)> step,
                            Ease type);

private:
    using AddCell = void (ListAnswerController::*)(char word, int i, int j);
    using AddGap = void (ListAnswerController::*)() const;

    void onCreate() override;
    void onStart() override;

    void DelayInstantiateWorldResult(const LetterGrid& arrayWord);
    /// Fills an area with the grid's cells and gaps, sized and centred.
    void fill(Node& area, const LetterGrid& grid, AddCell addCell, AddGap addGap);
    LocationWord& makeCell(Node& area, char letter, int i, int j) const;
    void InstantiateWord(char word, int i, int j);
    void InstantiateWordNull() const;
    Sequence delayShowWord(Handle<LocationWord> go, int index);
    void restoreCell(LocationWord& cell, int index);
    Sequence delaycheck();
    static Sequence DelayShowIsHave(Handle<LocationWord> go);
    Sequence DelayHideBacktomenu();
    void hideOnTheWayBack(LocationWord& cell);
    /// Plays a state on a cell, unless the grid is on its way out.
    static void show(LocationWord& cell, std::string_view state);
    int indexOf(const LocationWord& cell) const;
    bool isRecorded(const LocationWord& cell) const;
    /// Stores cells that are earned but not shown yet, with the gold of their coins, so that leaving loses neither.
    void storeAhead(const std::vector<LocationWord*>& cells);
    /// Stores a revealed cell together with the gold of its coin.
    void recordCell(const LocationWord& cell);
    /// Has the words that a cell completes judged, as if they had been found.
    void judgeWordsThrough(const LocationWord& cell);

    /// The answer that reads `value` and is not counted yet, or null. Tells the word strip where its letters go.
    Word* beginReveal(const Word& value);
    Sequence DelayShow(Handle<LocationWord> go);
    Sequence delayShowHightLight();
    void declareWon();
    void testWin();
    Sequence DelayShowWin();
    void settle();

    bool isHintable(const LocationWord& cell) const;
    std::vector<LocationWord*> hintableCells() const;
    void revealByHint(LocationWord& cell);
    Sequence delayShowGreatHint(std::vector<LocationWord*> cells);
    void InstantiateWordHint(char word, int i, int j);
    void InstantiateWordNullHint() const;

    void placeCoin(const LocationWord& cell);
    LoactionChangleWord* coinAt(int i, int j) const;
    static void payCoin(LoactionChangleWord& coin);

    /// The index that the next letter cell gets.
    int indext = 0;
    /// Cells of swiped answers and great hints. They are in the store before they join `currentLevelSave`.
    std::vector<ArrayWord> cellsOnTheirWay;
    /// A highlight has been started, and the one started last.
    bool isShow = false;
    SequenceId enumeratortg = 0;
    int cellsSweepingIn = 0;
    bool isJudging = false;
    /// The newest level's record is its alone: a replay stores its progress apart.
    bool isNewestLevel = false;
};

} // namespace spellbough
