/*
 * Builds the answer grid, sweeps its cells in and keeps the stored progress in step with what has
 * been revealed. A cell is known by its row and column, and also by its index in ListGO, which
 * divideRatio uses to list the cells still blank. Earned cells go into the store through
 * storeAhead before they are shown, and recordCell moves them to currentLevelSave once they are.
 * Words that a cell completes are passed to LineDrawer. The grid has to be built before the save
 * is loaded, because stored cells are checked against it.
 */
#include "board/ListAnswerController.h"

#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/LevelCursor.h"
#include "board/LineDrawer.h"
#include "core/EventDispatcher.h"
#include "core/ObjectTag.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/ui/GridLayout.h"

namespace spellbough {

void ListAnswerController::onCreate() {
    if (!instance) instance = this;
}

void ListAnswerController::onStart() {
    StypeShow = engine().random().range(0, 2);
    DelayInstantiateWorldResult(CustumText(GameController::instance->arrayText));
    isNewestLevel = isFrontierLevel();
    currentLevelSave = loadLevelInProgress();
    // Drops stored places that have no letter cell in this grid.
    std::erase_if(currentLevelSave.ListIndexWord, [this](ArrayWord cell) { return !cellAt(cell.i, cell.j); });
    // The sweep shows the stored cells only later, and a quick swipe must not find their words anew meanwhile.
    GameController& level = *GameController::instance;
    // Looks at the store, not at isActive, which is still to be set by the sweep. Each place of an
    // answer must have a cell.
    const auto isStored = [this](const KeyAndLocation& key) { return isRecorded(*cellAt(key.i, key.j)); };
    // ListAnsserCheck and ListResult run in parallel, so both get the mark. An answer with 3 of
    // its 3 cells stored is found, one with 2 is not.
    for (std::size_t k = 0; k < level.ListAnsserCheck.size(); ++k) {
        Word& answer = level.currentData.ListResult[k];
        if (std::ranges::all_of(answer.ListKey, isStored)) answer.isAnser = level.ListAnsserCheck[k].isAnser = true;
    }
}

// Only columns on the right go, so the letters keep their row and column numbers.
LetterGrid ListAnswerController::CustumText(const LetterGrid& value) {
    LetterGrid narrowed = value.withoutEmptyRightColumns();
    GameController::instance->widthAr = narrowed.columns();
    return narrowed;
}

void ListAnswerController::DelayInstantiateWorldResult(const LetterGrid& arrayWord) {
    fill(*TranParenAnser, arrayWord, &ListAnswerController::InstantiateWord,
         &ListAnswerController::InstantiateWordNull);
    // Started after the fill, which has raised cellsSweepingIn once for each letter cell.
    start(delaycheck());
}

// The index matches the cell's place in ListGO, because gaps take none: a row of letter, gap,
// letter gets 0 and 1. recordCell relies on this match to take a cell out of divideRatio.
void ListAnswerController::InstantiateWord(char word, int i, int j) {
    ListGO.emplace_back(makeCell(*TranParenAnser, word, i, j));
    divideRatio.push_back(indext);
    ++cellsSweepingIn;
    start(delayShowWord(ListGO.back(), indext++));
}

void ListAnswerController::InstantiateWordNull() const {
    instantiate(WordAnserGONull, *TranParenAnser);
}

// Adds one child for each place, gaps included, because the layout puts the children in order and
// a missing one would shift the letters after it.
void ListAnswerController::fill(Node& area, const LetterGrid& grid, AddCell addCell, AddGap addGap) {
    for (int i = 0; i < grid.rows(); ++i) {
        for (int j = 0; j < grid.columns(); ++j) {
            if (grid.hasLetter(i, j)) {
                (this->*addCell)(grid.at(i, j), i, j);
            } else {
                (this->*addGap)();
            }
        }
    }

    // Measured on the main grid whichever area is filled, so a copy gets cells of the same size.
    // Only the padding depends on the area.
    const GridFit fit = fitGrid(TranParenAnser->size(), grid.columns(), grid.rows());
    widthAnser = fit.byColumns;
    hightAnser = fit.byRows;
    GridLayout& layout = *area.get<GridLayout>();
    // An empty grid still gets one column.
    layout.columns = std::max(grid.columns(), 1);
    layout.cellSize = Vec2(static_cast<float>(fit.cell()));
    layout.padding.left = layout.padding.right =
        static_cast<float>(gridPadding(fit, area.size(), grid.columns(), engine().screenSize()));
    // Comes last, when the children, the cell size and the padding are all set.
    layout.arrange();
}

LocationWord& ListAnswerController::makeCell(Node& area, char letter, int i, int j) const {
    LocationWord& cell = *instantiate(WordAnserGO, area).get<LocationWord>();
    cell.i = i;
    cell.j = j;
    cell.txt->text = letter;
    return cell;
}

// The cells appear in diagonals.
Sequence ListAnswerController::delayShowWord(Handle<LocationWord> go, int index) {
    // The cell at row 2, column 3 gets 5 * 0.025 = 0.125 seconds. It appears after that time in
    // one direction and after 0.375 in the other.
    const float diagonal = static_cast<float>(go->i + go->j) * 0.025f;
    co_await seconds(StypeShow == 1 ? diagonal : 0.5f - diagonal);
    if (!go->isActive && !currentLevelSave.ListIndexWord.empty()) co_await seconds(0.25f);
    // Nothing below waits, so by the time delaycheck sees 0 the last cell has been dealt with.
    --cellsSweepingIn;

    // A quick player may have had the cell uncovered by now, and it must not go blank again.
    if (std::ranges::find(divideRatio, index) == divideRatio.end()) co_return;
    if (isRecorded(*go)) {
        restoreCell(*go, index);
        co_return;
    }
    show(*go, "Show");
    placeCoin(*go);
    judgeWordsThrough(*go);
}

void ListAnswerController::restoreCell(LocationWord& cell, int index) {
    show(cell, "ShowEnble");
    // Must be set before checkCombo, which counts only words whose cells are active. The cell of a
    // word that is restored last is thus the one that finds it.
    cell.isActive = true;
    std::erase(divideRatio, index);
    checkCombo(cell);
    for (const std::string& word : lstStringKQ) LineDrawer::CheckComboSatart(word);
}

// Wins a level whose last cell was stored in an earlier visit.
Sequence ListAnswerController::delaycheck() {
    // The sweep takes at most 0.5 + 0.25 = 0.75 seconds while row plus column stays within 20.
    co_await seconds(0.8f);
    // Slow frames can hold the sweep back.
    while (cellsSweepingIn > 0) co_await nextFrame();
    testWin();
}

LocationWord* ListAnswerController::cellAt(int i, int j) const {
    const auto found = std::ranges::find_if(ListGO, [=](const auto& cell) { return cell->i == i && cell->j == j; });
    return found == ListGO.end() ? nullptr : found->get();
}

// Compares addresses, so a cell that is not in ListGO gives the size of ListGO.
int ListAnswerController::indexOf(const LocationWord& cell) const {
    return static_cast<int>(std::ranges::find(ListGO, &cell, &Handle<LocationWord>::get) - ListGO.begin());
}

bool ListAnswerController::isFilled() const {
    return std::ranges::all_of(ListGO, [](const auto& cell) { return cell->isActive; });
}

// Once the level is being left, only the hiding states may play. hideOnTheWayBack therefore calls
// play directly.
void ListAnswerController::show(LocationWord& cell, std::string_view state) {
    if (!GameController::instance->isLeaving) cell.play(state);
}

// Knows only the cells in currentLevelSave. Those on their way are not included.
bool ListAnswerController::isRecorded(const LocationWord& cell) const {
    const auto& recorded = currentLevelSave.ListIndexWord;
    return std::ranges::find(recorded, ArrayWord{cell.i, cell.j}) != recorded.end();
}

void ListAnswerController::storeAhead(const std::vector<LocationWord*>& cells) {
    const auto together = StStorageLocal::transaction();
    for (const LocationWord* cell : cells) {
        const ArrayWord place{cell->i, cell->j};
        // A cell shared by two answers may already be stored or on its way. Skipping it keeps the
        // place from being listed twice and its coin from being paid twice.
        if (isRecorded(*cell) || std::ranges::count(cellsOnTheirWay, place) > 0) continue;
        cellsOnTheirWay.push_back(place);
        if (LoactionChangleWord* coin = coinAt(place.i, place.j)) payCoin(*coin);
    }
    storeProgress();
}

void ListAnswerController::recordCell(const LocationWord& cell) {
    const auto together = StStorageLocal::transaction();
    // Taking the cell out of divideRatio tells a sweep that is still running to leave it alone.
    std::erase(divideRatio, indexOf(cell));
    // The place leaves one list and joins the other before the store is written, so the record
    // holds it once.
    std::erase(cellsOnTheirWay, ArrayWord{cell.i, cell.j});
    cell.imgMark->node().setActive(false);
    if (!isRecorded(cell)) currentLevelSave.ListIndexWord.push_back({cell.i, cell.j});
    storeProgress();
    start(delayShowChangleWord(cell.i, cell.j));
}

void ListAnswerController::storeProgress() const {
    if (GameController::instance->settlement) return;
    // Works on a copy, so currentLevelSave does not take in cells that are not shown yet. With 4
    // cells recorded and 2 on their way, the store gets 6 and currentLevelSave keeps 4.
    CurrentLevel record = currentLevelSave;
    record.ListIndexWord.insert(record.ListIndexWord.end(), cellsOnTheirWay.begin(), cellsOnTheirWay.end());
    if (isNewestLevel) {
        storeLevelInProgress(record);
    } else {
        storeReplayInProgress(record);
    }
}

// A place without a cell does not hold the word back. The default of -1 matches no row or column,
// so then every cell has to be active.
bool ListAnswerController::CheckWordCombo(const Word& value, int a, int b) const {
    return std::ranges::all_of(value.ListKey, [&](const KeyAndLocation& key) {
        const LocationWord* cell = cellAt(key.i, key.j);
        return !cell || cell->isActive || (key.i == a && key.j == b);
    });
}

// Refills lstStringKQ, putting each word in front of those found before it. The words are whatever
// the grid spells; whether they count is for LineDrawer to judge.
int ListAnswerController::checkCombo(const LocationWord& go) {
    lstStringKQ.clear();
    for (const Word& run : answersThrough(GameController::instance->arrayText, go.i, go.j)) {
        if (CheckWordCombo(run)) lstStringKQ.insert(lstStringKQ.begin(), run.word);
    }
    return static_cast<int>(lstStringKQ.size());
}

void ListAnswerController::judgeWordsThrough(const LocationWord& cell) {
    if (checkCombo(cell) == 0) return;
    // The first word may already win the level, but the win has to include the knowledge of both.
    const auto together = StStorageLocal::transaction();
    // Once the level is settled, storeProgress writes nothing, so settling between two words would
    // lose the second one's knowledge.
    isJudging = true;
    // Loops over a copy, so that judging a word may refill lstStringKQ.
    for (const std::string& word : std::vector(lstStringKQ)) LineDrawer::instance->CheckCombo(word);
    isJudging = false;
    if (GameController::instance->isCheckWin) settle();
}

// Treats the given cell as revealed. If an uncounted answer of 4 letters lacks just this one, it
// is counted now; if it lacks another too, it is only listed in lstStringKQ.
void ListAnswerController::checkAnotherWord(int m, int n) {
    GameController& level = *GameController::instance;
    lstStringKQ.clear();
    for (const Word& run : answersThrough(level.arrayText, m, n)) {
        Word* answer = level.findAnswer(run.word);
        if (!answer || answer->isAnser) continue;
        lstStringKQ.push_back(run.word);
        if (!CheckWordCombo(*answer, m, n)) continue;
        ++LineDrawer::instance->CountCombo;
        ++level.CountAnser;
        // The distance from the start of ListResult is the answer's index, 2 for the third one,
        // and picks the matching entry of ListAnsserCheck.
        answer->isAnser = level.ListAnsserCheck[answer - level.currentData.ListResult.data()].isAnser = true;
        level.addFoundWord(*answer);
    }
}

// A word that is not an answer does nothing.
void ListAnswerController::ShowIsHave(const Word& value) {
    const Word* answer = GameController::instance->findAnswer(value.word);
    if (!answer) return;
    for (const KeyAndLocation& key : answer->ListKey) start(DelayShowIsHave(cellAt(key.i, key.j)));
}

Sequence ListAnswerController::DelayShowIsHave(Handle<LocationWord> go) {
    co_await seconds(0.1f);
    show(*go, "IsHave");
}

void ListAnswerController::HideBackToMainMenu() {
    // The flag lets only the first call start the way out. It also stops the wheel from reading
    // swipes.
    if (!std::exchange(GameController::instance->isLeaving, true)) start(DelayHideBacktomenu());
}

Sequence ListAnswerController::DelayHideBacktomenu() {
    constexpr float cellInterval = 0.01f;
    constexpr float musicDip = 0.325f;
    // Timed from the start, because the cells follow one another faster than frames do.
    float delay = 0;
    // Runs from the last cell to the first. With 30 cells, the last to hide does so after 0.3
    // seconds; waiting separately for each would cost at least a frame per cell.
    for (auto cell = ListGO.rbegin(); cell != ListGO.rend(); ++cell) {
        delay += cellInterval;
        after(delay, [this, cell = *cell] { hideOnTheWayBack(*cell); });
    }
    // The music fades and the menu loads only once all cells have been told to hide.
    if (delay > 0) co_await seconds(delay);
    SoundController::instance->FadeMusic(musicDip);
    co_await seconds(musicDip);
    engine().scenes.load(ObjectTag::SceneMainMenu);
    EventDispatcherExtension::PostEvent(*this, EventID::PanelListGroup);
}

void ListAnswerController::hideOnTheWayBack(LocationWord& cell) {
    cell.play(cell.isActive ? "Hide" : "HideBack");
    if (LoactionChangleWord* coin = coinAt(cell.i, cell.j)) {
        tween::scale(coin->node(), 0, 0.15f);
        tween::fade(coin->node(), 0, 0.15f);
    }
}

} // namespace spellbough
