/*
 * Sorts a word into one of five verdicts and applies what follows from it: marks, sounds, streak,
 * praise and knowledge. Swiped words come in through judgeSwipe, words completed by a revealed
 * cell through CheckCombo, and words restored from the store through CheckComboSatart, which only
 * marks them. `judge` changes nothing itself; a word turns from new to old when its handler sets
 * isAnser or adds it to the bonus words found. The streak has to be extended before praise and
 * earnKnowledge, since both use its new length.
 */
#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/LineDrawer.h"
#include "board/ListAnswerController.h"
#include "board/WordResultController.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "toolkit/FuncStr.h"

namespace spellbough {

namespace {

constexpr int failsBeforeNudge = 5;
constexpr std::size_t shortestPraisedWord = 4;

// Returns the level's own list, so adding to it changes the level's data. The current map's level
// must exist.
std::vector<Word>& bonusWordsFound() {
    return GameManager::findLevel(GameManager::currentIDMap)->ListWordBonusActive;
}

Word lowerCaseEntry(const std::string& word) {
    return {FuncStr::lowerCase(word), false, {}};
}

/// A word of all the wheel's letters is always praised, and one that leaves out a single letter now and then.
bool deservesPraise(std::size_t length, std::size_t wheelSize) {
    // On a wheel of 6, a word of 6 letters passes, one of 5 passes when the draw gives 0, and
    // shorter ones fail. On a wheel of 3 nothing is praised.
    if (length < shortestPraisedWord) return false;
    return length == wheelSize || (length + 1 == wheelSize && engine().random().range(0, 10) == 0);
}

} // namespace

LineDrawer::Verdict LineDrawer::judge(const std::string& word) {
    GameController& level = *GameController::instance;
    // ListWordBonus is the gate for all words: an answer that is not in it fails too.
    if (word.empty() || !holdsWord(level.ListWordBonus, word)) return Verdict::Fail;
    // Answers are looked up before bonus words, so a word that is both counts as an answer.
    if (const Word* answer = level.findAnswer(word)) return answer->isAnser ? Verdict::OldAnswer : Verdict::NewAnswer;
    return holdsWord(bonusWordsFound(), word) ? Verdict::OldBonus : Verdict::NewBonus;
}

void LineDrawer::judgeSwipe() {
    // Lives to the end of the method, so that what the verdict stores and what earnKnowledge
    // stores belong together.
    const auto together = StStorageLocal::transaction();
    WordResultController& strip = *WordResultController::instance;
    SoundController& sound = *SoundController::instance;
    switch (judge(ResultCurrent)) {
    case Verdict::NewAnswer: acceptSwipedAnswer(); break;
    case Verdict::OldAnswer:
        strip.ClearWordIsHaveResult(*GameController::instance->findAnswer(ResultCurrent));
        sound.PlayRandomSfx(sound.RepeatCorrect, 0.75f);
        break;
    case Verdict::NewBonus:
        acceptBonusWord();
        log::debug("không có trong list bonus => thêm vào lst");
        strip.ClearHaveBonus(FuncStr::lowerCase(ResultCurrent));
        break;
    case Verdict::OldBonus:
        log::debug("có trong list bonus Word");
        strip.CleraWordisHave();
        sound.PlayRandomSfx(sound.RepeatCorrect, 0.75f);
        break;
    case Verdict::Fail: fail(); break;
    }
    // Comes after the switch because the verdict may have changed the streak. A new answer that
    // takes it from 2 to 3 earns 3, and a wrong word of several letters earns 0.
    earnKnowledge();
}

void LineDrawer::acceptSwipedAnswer() {
    GameController& level = *GameController::instance;
    ListAnswerController& grid = *ListAnswerController::instance;
    // The NewAnswer verdict guarantees that there is an answer to find.
    Word& answer = *level.findAnswer(ResultCurrent);
    SoundController::instance->PlayRandomSfx(SoundController::instance->CorrectMatch, 1);
    extendStreak();
    // Set at once, while the letters are still to appear, so that swiping the word again meanwhile
    // gives OldAnswer.
    answer.isAnser = true;
    level.addFoundWord(lowerCaseEntry(ResultCurrent));
    grid.start(grid.DelayShowKey(answer));
    praise();
    WordResultController::instance->ClearWord();
    if (level.currentData.Level == 1) BoardLinks::instance->CloseLevel1Step1.emit();
}

// Shared by swipes and revealed cells, so it leaves the word strip to the caller.
void LineDrawer::acceptBonusWord() {
    const Word entry = lowerCaseEntry(ResultCurrent);
    GameController::instance->addFoundWord(entry);
    // From here on `judge` calls this word an old bonus.
    bonusWordsFound().push_back(entry);
    ++GameManager::currentData.CountBonus;
    GameManager::CheckAddEventQuest(TypeQuest::FindBonusWord, 1);
    SoundController::instance->PlayRandomSfx(SoundController::instance->WordBonus, 1);
    extendStreak();
    praise();
    // Saved last, when both the bonus count and the level's list are up to date.
    GameManager::SaveData();
    GameManager::SaveDataLevel();
}

void LineDrawer::fail() {
    SoundController& sound = *SoundController::instance;
    // Lifting the finger from the first letter is a change of mind, not a wrong word.
    const bool isWord = ResultCurrent.size() > 1;
    if (isWord) {
        CountCombo = 0;
        combo->EndStreak();
    }
    sound.PlayRandomSfx(isWord ? sound.WrongMatch : sound.CancelMatch, 1);
    WordResultController::instance->ClearWordFail();
    // A single letter counts here too, although it leaves the streak alone. The equality is enough
    // because nudge sets the count back to 0.
    if (++countWrong == failsBeforeNudge) nudge();
}

void LineDrawer::extendStreak() {
    countWrong = 0;
    ++CountCombo;
}

// Reads CountCombo and ResultCurrent, so both must already belong to the word being praised.
void LineDrawer::praise() const {
    const std::size_t wheelSize = GameController::instance->currentData.ListKeyWord.size();
    combo->ShowComBoAll(CountCombo, ResultCurrent, deservesPraise(ResultCurrent.size(), wheelSize));
}

void LineDrawer::earnKnowledge() const {
    if (!isShowCombo) return;
    ListAnswerController& grid = *ListAnswerController::instance;
    // The addition comes first and its result is copied into the save. With 10 knowledge and a
    // streak of 3, both become 13.
    grid.currentLevelSave.CountKnowledge = GameController::instance->CurrentKowledge += CountCombo;
    grid.storeProgress();
}

// The cells are showing already, so the answer is only counted, not revealed. A word that fails
// here does not break the streak, because the player did not swipe it.
void LineDrawer::CheckCombo(const std::string& word) {
    ResultCurrent = word;
    if (word.empty()) return;
    const Verdict verdict = judge(word);
    if (verdict == Verdict::NewAnswer) {
        Word& answer = *GameController::instance->findAnswer(word);
        extendStreak();
        // Has to follow the verdict, which would otherwise be OldAnswer.
        answer.isAnser = true;
        GameController::instance->addFoundWord(answer);
        ListAnswerController::instance->DelayShowKeyHint(answer);
        praise();
        // The strip holds the letters of a swipe in progress, if there is one, and not this word.
        if (nodes.empty()) WordResultController::instance->ClearWord();
    } else if (verdict == Verdict::NewBonus) {
        acceptBonusWord();
    }
    earnKnowledge();
    BoardLinks::instance->updateUIGamePlay.emit();
}

// Gives no streak, sound, praise or knowledge, and stores nothing. The marks make a later swipe of
// the word count as a repeat.
void LineDrawer::CheckComboSatart(const std::string& word) {
    const Verdict verdict = judge(word);
    if (verdict == Verdict::NewAnswer) GameController::instance->findAnswer(word)->isAnser = true;
    if (verdict == Verdict::NewBonus) bonusWordsFound().push_back(lowerCaseEntry(word));
}

} // namespace spellbough
