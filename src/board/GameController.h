#pragma once

#include "board/LetterGrid.h"
#include "board/WinSettlement.h"
#include "board/WordController.h"
#include "toolkit/PopupQueue.h"

namespace spellbough {

/// The level being played. It turns the level's texts into the grid, the answers and the wheel, and holds the state
/// that the rest of the word scene shares.
class GameController : public Component {
public:
    static inline Handle<GameController> instance;

    /// `ListResult` holds the answers, each marked from the moment it is found.
    KeyDataInLevel currentData;
    /// Of every tile.
    Vec2 LocalScale{1};
    /// The centre of the wheel.
    Handle<Node> ParentKeyWord;
    /// Carries WordController.
    Template tile;
    /// The level is won.
    bool isCheckWin = false;
    /// Answers found in this visit.
    int CountAnser = 0;
    /// The tiles.
    std::vector<Handle<WordController>> ListKeyWord;
    /// The letters of the swipe in progress.
    std::vector<WordClass> ListWordResult;
    LetterGrid arrayText;
    /// Columns and rows.
    int widthAr = 0;
    int hightAr = 0;
    /// The answers again, each marked once the grid has counted it.
    std::vector<Word> ListAnsserCheck;
    /// Challenge words: their cells carry coins.
    std::vector<Word> ListChangleWord;
    /// Every acceptable word, answers included.
    std::vector<Word> ListWordBonus;
    /// Every word found in this level, in either case.
    std::vector<Word> ListAllWordActive;
    /// The place of each tile.
    std::vector<Vec2> tg;
    /// The world positions and the letters of the answer revealed last.
    std::vector<Vec2> ListLocationFinish;
    std::vector<std::string> ListStringFinish;
    /// Knowledge points earned in this level.
    int CurrentKowledge = 0;
    /// The scene's popups and panels. Swiping waits for them.
    Handle<PopupQueue> popups;
    /// Swiping is allowed: no popup or panel is up over the board, and none is on its way.
    bool isEnbleSlideLine() const { return !popups || popups->isClear(); }
    /// The player is on the way back to the menu.
    bool isLeaving = false;
    /// Set from the moment of the win.
    std::optional<WinSettlement> settlement;

    /// Sends the tiles to shuffled places.
    void SwapRandomListWord(float time);
    /// The answers still missing; none once every cell is revealed.
    std::vector<Word> checkLastWordOnLevel() const;
    /// The first answer that reads like `text` in any case, or null.
    Word* findAnswer(std::string_view text);
    /// Lists a word as found.
    void addFoundWord(const Word& word);

private:
    void onCreate() override;
    void onStart() override;
    void readLevel(const LevelDataWord& level);
    void CreateKeyWord();
    void InstanceKeyWord(KeyWord letter, Vec2 place);
    Sequence checkWordActive();
    Sequence delayShowbtnDic();
};

/// Whether the list holds a word that reads like `text` in any case.
bool holdsWord(const std::vector<Word>& words, std::string_view text);

} // namespace spellbough
