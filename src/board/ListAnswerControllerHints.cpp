#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/ListAnswerController.h"
#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"

namespace spellbough {

namespace {

constexpr const char* greatHint = "greatHint";

} // namespace

// No hint is spent on a cell that is about to show anyway, because it is stored or belongs to a word just swiped.
bool ListAnswerController::isHintable(const LocationWord& cell) const {
    const GameController& level = *GameController::instance;
    if (level.isCheckWin || level.isLeaving || cell.isActive || isRecorded(cell)) return false;
    return std::ranges::none_of(level.currentData.ListResult, [&cell](const Word& answer) {
        return answer.isAnser && passesThrough(answer, cell.i, cell.j);
    });
}

std::vector<LocationWord*> ListAnswerController::hintableCells() const {
    std::vector<LocationWord*> cells;
    for (const int index : divideRatio) {
        if (isHintable(*ListGO[index])) cells.push_back(ListGO[index].get());
    }
    return cells;
}

void ListAnswerController::revealByHint(LocationWord& cell) {
    const auto together = StStorageLocal::transaction();
    cell.play("CollectHint");
    cell.isActive = true;
    recordCell(cell);
    judgeWordsThrough(cell);
    testWin();
}

bool ListAnswerController::revealRandomCell() {
    const std::vector<LocationWord*> cells = hintableCells();
    if (cells.empty()) return false;
    revealByHint(*engine().random().pick(cells));
    return true;
}

bool ListAnswerController::HintWord() {
    if (divideRatio.empty()) testWin();
    // A great hint that is paid for has first call on the cells.
    return !isPlaying(greatHint) && revealRandomCell();
}

bool ListAnswerController::HintGreat(int Count) {
    if (divideRatio.empty()) testWin();
    if (Count < 1 || isPlaying(greatHint) || !hasCellToHint()) return false;
    start(delayShowGreatHint(Count), greatHint);
    return true;
}

Sequence ListAnswerController::delayShowGreatHint(int Count) {
    co_await seconds(0.02f);
    const auto together = StStorageLocal::transaction();
    while (Count > 0 && revealRandomCell()) --Count;
}

void ListAnswerController::HintWordRandom() {
    // The old copies last until the end of the frame, and must not take up places meanwhile.
    for (Node* old : TranParenAnserHint->children()) old->setActive(false).destroy();
    ListGOHint = layOutCells(*TranParenAnserHint, CustumText(GameController::instance->arrayText));
    for (std::size_t k = 0; k < ListGOHint.size(); ++k) {
        LocationWord& copy = *ListGOHint[k];
        copy.pickButton->node().setActive(true).name = "_btnShow:" + std::to_string(k);
        copy.isHinChoose = isHintable(*ListGO[k]);
        copy.play(copy.isHinChoose ? "Show" : "HintShow");
    }
}

void ListAnswerController::closePickOverlay() {
    PanelHintChoose->setActive(false);
    GameController::instance->isEnbleSlideLine = true;
    BoardLinks::instance->pickOverlayClosed.emit();
}

void ListAnswerController::ActionHintChoose(int I, int J) {
    UserData& player = GameManager::currentData;
    const bool isFree = player.CountHintPick > 0;
    if (!isFree && player.Gold < pickHintPrice) return;
    SoundController::instance->PlayRandomSfx(SoundController::instance->HintChoose, 1);
    LocationWord* cell = cellAt(I, J);
    if (!cell || !isHintable(*cell)) return;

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
