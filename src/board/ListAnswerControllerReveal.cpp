/*
 * Reveals the cells of an answered word, counts the answer and ends the level when it is won.
 * DelayShowKey and DelayShowKeyHint both find the word through beginReveal, start a DelayShow per
 * cell and then call testWin. A win sets isCheckWin in GameController, which also blocks hints,
 * and starts DelayShowWin to settle it and hide the board.
 */
#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/ListAnswerController.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "engine/platform/Log.h"

namespace spellbough {

namespace {

constexpr float letterInterval = 0.05f;
/// Until the letter that flies from the word strip reaches its cell.
constexpr float letterArrival = 0.65f;
constexpr int firstHighlightLevel = 2;

void countAnswer(Word& answer) {
    ++GameController::instance->CountAnser;
    answer.isAnser = true;
}

} // namespace

// Returns the first entry with this text that is not answered yet, or null. Answered entries are
// skipped rather than ending the search, so a word listed twice can be answered twice. The two
// finish lists run in parallel, position beside letter, and are emptied even when nothing is
// found.
Word* ListAnswerController::beginReveal(const Word& value) {
    GameController& level = *GameController::instance;
    level.ListLocationFinish.clear();
    level.ListStringFinish.clear();
    for (Word& answer : level.ListAnsserCheck) {
        if (answer.word != value.word) continue;
        if (answer.isAnser) {
            log::debug("Từ đã có ");
            continue;
        }
        for (const KeyAndLocation& key : answer.ListKey) {
            const LocationWord& cell = *cellAt(key.i, key.j);
            level.ListLocationFinish.push_back(cell.node().worldPosition());
            level.ListStringFinish.push_back(cell.txt->text);
        }
        return &answer;
    }
    return nullptr;
}

Sequence ListAnswerController::DelayShowKey(Word value) {
    if (Word* answer = beginReveal(value)) {
        std::vector<LocationWord*> cells;
        for (const KeyAndLocation& key : answer->ListKey) {
            checkAnotherWord(key.i, key.j);
            cells.push_back(cellAt(key.i, key.j));
        }
        // Done before the first wait, so the word's cells are stored together however far the
        // animation gets.
        storeAhead(cells);
        for (LocationWord* cell : cells) {
            start(DelayShow(cell));
            // For five letters the last cell starts at about 0.2 s and shows at 0.85 s. The win
            // test runs at about 0.3 s, while letters are still flying.
            co_await seconds(letterInterval);
        }
        countAnswer(*answer);
    }
    co_await seconds(letterInterval);
    testWin();
}

void ListAnswerController::DelayShowKeyHint(const Word& value) {
    if (Word* answer = beginReveal(value)) {
        for (const KeyAndLocation& key : answer->ListKey) start(DelayShow(cellAt(key.i, key.j)));
        countAnswer(*answer);
    }
    testWin();
}

Sequence ListAnswerController::DelayShow(Handle<LocationWord> go) {
    // Claims the cell before the wait, so two words that cross here don't both animate it.
    if (std::exchange(go->isActive, true)) co_return;
    co_await seconds(letterArrival);
    show(*go, "Collect");
    SoundController::instance->PlayRandomSfx(SoundController::instance->WordExplo, 1);
    recordCell(*go);
}

void ListAnswerController::ShowHightLight() {
    const GameController& level = *GameController::instance;
    if (level.currentData.Level >= firstHighlightLevel && level.checkLastWordOnLevel().size() == 1) {
        isShow = true;
        enumeratortg = start(delayShowHightLight());
    }
}

Sequence ListAnswerController::delayShowHightLight() {
    co_await seconds(3);
    if (GameController::instance->isCheckWin) co_return;
    for (const Handle<LocationWord>& cell : ListGO) {
        // Asked anew for each cell, since the last word may be found during the waits between
        // them.
        const std::vector<Word> missing = GameController::instance->checkLastWordOnLevel();
        if (missing.empty()) co_return;
        if (!passesThrough(missing.front(), cell->i, cell->j)) continue;
        if (!cell->isActive) cell->ShowHightLight();
        show(*cell, cell->isActive ? "ShowHightLightActive" : "ShowHightLight");
        co_await seconds(0.1f);
    }
}

void ListAnswerController::declareWon() {
    GameController::instance->isCheckWin = true;
    // enumeratortg is set together with isShow, so there is a highlight to stop just in that case.
    if (isShow) stop(enumeratortg);
}

bool ListAnswerController::checkWinForHint() {
    if (!isFilled()) return false;
    declareWon();
    return true;
}

void ListAnswerController::testWin() {
    const GameController& level = *GameController::instance;
    if (level.isCheckWin) return;
    // Answers restored from an earlier visit are not counted, so such a level is won by its cells.
    if (level.CountAnser == std::ssize(level.ListAnsserCheck)) declareWon();
    // level refers to the live controller, so it already shows the flag that declareWon may have
    // set above. The early return on that flag keeps the win from starting twice.
    if (level.isCheckWin || checkWinForHint()) start(DelayShowWin());
}

void ListAnswerController::settle() {
    GameController& level = *GameController::instance;
    // The stored settlement marks the win as applied, so a second call pays nothing.
    if (level.settlement) return;
    const auto together = StStorageLocal::transaction();
    // The last answer's coins are still on the board, and there is no coming back for them.
    for (const auto& coin : ListGoChangleWord) payCoin(*coin);
    level.settlement = settleWin(level.CurrentKowledge);
}

Sequence ListAnswerController::DelayShowWin() {
    if (!isJudging) settle();
    // Its close button does nothing once the level is won.
    if (PanelHintChoose->active()) closePickOverlay();
    BoardLinks::instance->aimAtShop();

    // Timed from the start, because the cells follow one another faster than frames do.
    float delay = 1.25f;
    for (const Handle<LocationWord>& cell : ListGO) {
        // With 20 cells the first hides at about 1.26 s, the last at 1.5 s, and ShowWin follows at
        // 1.65 s.
        delay += 0.0125f;
        after(delay, [cell] { show(*cell, "Hide"); });
    }
    co_await seconds(delay + 0.15f);
    // The player may have begun to leave during the wait.
    if (!GameController::instance->isLeaving) BoardLinks::instance->ShowWin.emit();
}

} // namespace spellbough
