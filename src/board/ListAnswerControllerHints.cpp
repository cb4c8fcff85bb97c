/*
 * Reveals cells for hints: a random one, several at once, or one picked on an overlay. Each way
 * accepts a cell only if isHintable does, and ends in revealByHint, which records the cell, judges
 * its words and tests for a win. HintWordRandom builds the overlay from copies, and
 * ActionHintChoose leads the picked row and column back to the real cell. HintWord and HintGreat
 * just report whether a hint was given, while ActionHintChoose also takes its price.
 */
#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/LineDrawer.h"
#include "board/ListAnswerController.h"
#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"

namespace spellbough {

// No hint is spent on a cell that is about to show anyway, because it is stored or on its way.
bool ListAnswerController::isHintable(const LocationWord& cell) const {
    const GameController& level = *GameController::instance;
    if (level.isCheckWin || level.isLeaving || cell.isActive || isRecorded(cell)) return false;
    return std::ranges::count(cellsOnTheirWay, ArrayWord{cell.i, cell.j}) == 0;
}

std::vector<LocationWord*> ListAnswerController::hintableCells() const {
    std::vector<LocationWord*> cells;
    // divideRatio holds indices into ListGO, so a cell it doesn't name is not offered.
    for (const int index : divideRatio) {
        if (isHintable(*ListGO[index])) cells.push_back(ListGO[index].get());
    }
    return cells;
}

void ListAnswerController::revealByHint(LocationWord& cell) {
    // The word that the cell completes takes the strip.
    LineDrawer::instance->abandonSwipe();
    const auto together = StStorageLocal::transaction();
    show(cell, "CollectHint");
    // From here isHintable refuses the cell, and a DelayShow started for it later ends at once.
    cell.isActive = true;
    recordCell(cell);
    judgeWordsThrough(cell);
    testWin();
}

bool ListAnswerController::HintWord() {
    if (divideRatio.empty()) testWin();
    const std::vector<LocationWord*> cells = hintableCells();
    if (cells.empty()) return false;
    revealByHint(*engine().random().pick(cells));
    return true;
}

// The cells are drawn at once, so that they reach the store together with the hint's price.
bool ListAnswerController::HintGreat(int Count) {
    if (divideRatio.empty()) testWin();
    std::vector<LocationWord*> cells = hintableCells();
    // Count is tested before the cast below, where a negative one would become a huge size. A
    // Count of 5 with 3 cells left reveals 3.
    if (Count < 1 || cells.empty()) return false;
    engine().random().shuffle(cells);
    cells.resize(std::min<std::size_t>(Count, cells.size()));
    storeAhead(cells);
    start(delayShowGreatHint(std::move(cells)));
    return true;
}

Sequence ListAnswerController::delayShowGreatHint(std::vector<LocationWord*> cells) {
    co_await seconds(0.02f);
    // Opened after the wait, so it is not held across it, and it spans the whole batch.
    const auto together = StStorageLocal::transaction();
    for (LocationWord* cell : cells) {
        // A swipe may have revealed the cell during the wait.
        if (!cell->isActive) revealByHint(*cell);
    }
}

void ListAnswerController::HintWordRandom() {
    // The old copies last until the end of the frame, and must not take up places meanwhile.
    for (Node* old : TranParenAnserHint->children()) old->setActive(false).destroy();
    ListGOHint.clear();
    fill(*TranParenAnserHint, CustumText(GameController::instance->arrayText),
         &ListAnswerController::InstantiateWordHint, &ListAnswerController::InstantiateWordNullHint);
}

void ListAnswerController::InstantiateWordHint(char word, int i, int j) {
    LocationWord& copy = makeCell(*TranParenAnserHint, word, i, j);
    // The name carries the copy's index in ListGOHint, read before the copy is appended, so the
    // first is "_btnShow:0".
    copy.pickButton->node().setActive(true).name = "_btnShow:" + std::to_string(ListGOHint.size());
    // The real cell is asked, because the fresh copy doesn't carry its state.
    copy.isHinChoose = isHintable(*cellAt(i, j));
    copy.play(copy.isHinChoose ? "Show" : "HintShow");
    ListGOHint.emplace_back(copy);
}

void ListAnswerController::InstantiateWordNullHint() const {
    instantiate(WordAnserGONull, *TranParenAnserHint);
}

void ListAnswerController::closePickOverlay() {
    PanelHintChoose->setActive(false);
    BoardLinks::instance->pickOverlayClosed.emit();
}

void ListAnswerController::ActionHintChoose(int I, int J) {
    UserData& player = GameManager::currentData;
    const bool isFree = player.CountHintPick > 0;
    if (!isFree && player.Gold < pickHintPrice) return;
    SoundController::instance->PlayRandomSfx(SoundController::instance->HintChoose, 1);
    LocationWord* cell = cellAt(I, J);
    // Asked again on the real cell, which may have been revealed since the overlay was built.
    // Nothing has been charged yet, so returning here costs the player nothing.
    if (!cell || !isHintable(*cell)) return;

    // Keeps the revealed cell and its price together in the store. A free pick is used up before
    // any gold.
    const auto together = StStorageLocal::transaction();
    revealByHint(*cell);
    if (isFree) {
        --player.CountHintPick;
    } else {
        player.Gold -= pickHintPrice;
    }
    GameManager::SaveData();
    BoardLinks::instance->updateUIGamePlay.emit();
    Bridge::instance->HintSelectCellPressed();
}

} // namespace spellbough
