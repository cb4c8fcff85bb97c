#pragma once

#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/LineDrawer.h"
#include "board/ListAnswerController.h"
#include "scenes/word/BoardView.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

namespace spellbough {

/// The real board with nothing around it, on a level of the test's own.
class BoardTest : public CoreTest {
protected:
    /// STAR across, with SAT and RAT hanging from its ends.
    static constexpr const char* crossword = "STAR\nA--A\nT--T";
    /// STAR and ART, which touch nothing and so carry coins.
    static constexpr const char* challenge = "STAR\n----\nART-";

    BoardTest();

    /// Makes `id` the player's newest level, with the wheel S, T, A, R and this grid.
    void reach(int id, const char* code = crossword);
    /// Opens the level afresh, and by default waits until it has swept in.
    void enter(int id, float settleSeconds = 1.1f);
    void play(int id, const char* code = crossword);
    /// Forgets all that is not stored, and opens the level again.
    void killAndReturn(int id, const char* code = crossword);

    static Vec2 tile(char letter);
    void trace(std::string_view word);
    /// Returns in the frame of the release.
    void swipe(std::string_view word);
    void swipeAll(std::initializer_list<std::string_view> words);

    bool heard(std::string_view clip);
    static GameController& level() { return *GameController::instance; }
    static ListAnswerController& grid() { return *ListAnswerController::instance; }
    static UserData& player() { return GameManager::currentData; }
    static UserData storedPlayer() { return stored<UserData>(GameManager::autoSave); }
    static int streak() { return LineDrawer::instance->CountCombo; }
    static int revealedCells();
    static std::string stateOf(int i, int j);
    /// The count of one quest of that type, which `reach` sets up.
    static int storedQuestCount(TypeQuest type);

    std::optional<BoardView> view;
    int wins = 0;
    int nudges = 0;
    int giftedGold = 0;
};

} // namespace spellbough
