/*
 * Builds a level in onCreate and keeps track of its found words afterwards. The cursor is aligned
 * first, then readLevel turns the texts into grid, answers and wheel letters, and CreateKeyWord
 * makes the tiles from those letters. A second after the start, checkWordActive merges what
 * earlier visits found. ListResult and ListAnsserCheck hold the answers in the same order, and
 * ListKeyWord and tg pair each tile with its place, so the two lists of a pair must change
 * together.
 */
#include "board/GameController.h"

#include "board/BoardGeometry.h"
#include "board/BoardLinks.h"
#include "board/LevelCursor.h"
#include "board/LineDrawer.h"
#include "board/ListAnswerController.h"
#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/ObjectTag.h"
#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "toolkit/FuncStr.h"

namespace spellbough {

namespace {

/// Up to here the wheel spells its word, counterclockwise, to ease a new player in.
constexpr int lastUnshuffledLevel = 15;

bool readsLike(const Word& word, std::string_view text) {
    return FuncStr::lowerCase(FuncStr::trimmed(word.word)) == FuncStr::lowerCase(FuncStr::trimmed(std::string(text)));
}

void RandomListKeyWord(std::vector<KeyWord>& letters) {
    engine().random().shuffle(letters);
}

void RandomListPotision(std::vector<Vec2>& places) {
    engine().random().shuffle(places);
}

} // namespace

bool holdsWord(const std::vector<Word>& words, std::string_view text) {
    return std::ranges::any_of(words, [text](const Word& word) { return readsLike(word, text); });
}

void GameController::onCreate() {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneMainMenu)) {
        // Nothing on the board can start without a level.
        node().setActive(false);
        return;
    }
    if (!instance) instance = this;
    // Must come before the level is copied and looked up, since it can clamp currentIDMap.
    alignLevelCursor();
    currentData.Level = GameManager::currentIDMap;
    const LevelDataWord* level = GameManager::findLevel(currentData.Level);
    if (level) Bridge::instance->LeveLoaded(currentData.Level);
    readLevel(level ? *level : LevelDataWord{});
    CreateKeyWord();
    Bridge::instance->ShowBanner();
}

void GameController::onStart() {
    start(checkWordActive());
}

void GameController::readLevel(const LevelDataWord& level) {
    for (const std::string& line : FuncStr::split(level.AllWord, '\n')) {
        ListWordBonus.push_back({FuncStr::upperCase(FuncStr::trimmed(line)), false, {}});
    }
    arrayText = LetterGrid(FuncStr::upperCase(FuncStr::trimmed(level.Code)));
    widthAr = arrayText.columns();
    hightAr = arrayText.rows();
    ListAnsserCheck = ToolSearchWordInArray(arrayText);
    // A copy, so index k names the same answer in both lists, as checkWordActive relies on.
    currentData.ListResult = ListAnsserCheck;
    if (isFrontierLevel()) ListChangleWord = challengeWords(arrayText);
    currentData.ListKeyWord = wheelLetters(FuncStr::upperCase(FuncStr::trimmed(level.Word)));
}

void GameController::CreateKeyWord() {
    std::vector<KeyWord>& letters = currentData.ListKeyWord;
    // Counted before the tutorial puts in its own three letters, so the spacing follows the
    // level's wheel word.
    const int places = static_cast<int>(letters.size());
    const bool isTutorial = currentData.Level == 1;
    const bool isShuffled = currentData.Level > lastUnshuffledLevel;
    if (isTutorial) letters = {KeyWord::C, KeyWord::T, KeyWord::A};
    if (isShuffled) RandomListKeyWord(letters);

    const int count = static_cast<int>(letters.size());
    // InstanceKeyWord reads LocalScale, so it must be set before the first tile is made.
    LocalScale = Vec2(tileScale(count));
    if (isTutorial || isShuffled) {
        for (int k = 0; k < count; ++k) InstanceKeyWord(letters[k], tilePlace(k, places));
    } else {
        // Letter k goes to place -k and the last letter is made first: four letters are made at
        // -3, -2, -1 and 0.
        for (int k = count - 1; k >= 0; --k) InstanceKeyWord(letters[k], tilePlace(-k, places));
    }
    // The tile's scale applies to its hit radius too, so it is divided out here: at scale 0.5 the
    // stored radius is doubled.
    const float hitRadius = tileHitRadius(count) / LocalScale.x;
    for (const auto& key : ListKeyWord) key->hitRadius = hitRadius;
}

void GameController::InstanceKeyWord(KeyWord letter, Vec2 place) {
    Node& made = instantiate(tile, *ParentKeyWord).setPosition(place).setScale(LocalScale);
    made.name = nameOf(letter);
    auto* key = made.get<WordController>();
    key->currentCode = letter;
    key->colorText = BoardLinks::instance->theme.ColorKey;
    ListKeyWord.emplace_back(key);
    tg.push_back(place);
}

void GameController::SwapRandomListWord(float time) {
    // The tiles would slide under the finger.
    if (LineDrawer::instance) LineDrawer::instance->abandonSwipe();
    // The places are shuffled within tg itself, so tg[k] stays the place of tile k. A tile may
    // draw the place it already has.
    RandomListPotision(tg);
    for (std::size_t k = 0; k < tg.size(); ++k) {
        ListKeyWord[k]->NewPosition = tg[k];
        ListKeyWord[k]->RunSwap(time);
    }
}

// Waits for the grid to restore its cells, and then lists the words that earlier visits found.
Sequence GameController::checkWordActive() {
    co_await seconds(1);
    ListAnswerController& grid = *ListAnswerController::instance;
    const LevelDataWord* level = GameManager::findLevel(currentData.Level);
    // The list starts afresh from the stored bonus words; the loop adds the answers, also one
    // already marked during the wait.
    ListAllWordActive = level ? level->ListWordBonusActive : std::vector<Word>{};
    for (std::size_t k = 0; k < ListAnsserCheck.size(); ++k) {
        Word& answer = currentData.ListResult[k];
        if (grid.CheckWordCombo(answer)) answer.isAnser = ListAnsserCheck[k].isAnser = true;
        if (!answer.isAnser) continue;
        ListAllWordActive.push_back(answer);
        grid.ShowHightLight();
    }
    if (!ListAllWordActive.empty()) start(delayShowbtnDic());
}

Sequence GameController::delayShowbtnDic() {
    co_await seconds(2);
    BoardLinks::instance->ShowbtnDic.emit();
}

std::vector<Word> GameController::checkLastWordOnLevel() const {
    if (ListAnswerController::instance->isFilled()) return {};
    std::vector<Word> missing = ListAnsserCheck;
    // Compares by spelling, so finding one of two answers with the same letters takes both off the
    // result.
    std::erase_if(missing, [this](const Word& answer) { return holdsWord(ListAllWordActive, answer.word); });
    return missing;
}

// The pointer leads into ListResult, so a caller can mark the answer through it; it holds until
// that list is resized or replaced.
Word* GameController::findAnswer(std::string_view text) {
    const auto found =
        std::ranges::find_if(currentData.ListResult, [text](const Word& answer) { return readsLike(answer, text); });
    return found == currentData.ListResult.end() ? nullptr : &*found;
}

void GameController::addFoundWord(const Word& word) {
    ListAllWordActive.push_back(word);
    BoardLinks::instance->ShowbtnDic.emit();
    ListAnswerController::instance->ShowHightLight();
}

} // namespace spellbough
