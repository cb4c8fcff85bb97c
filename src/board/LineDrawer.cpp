#include "board/LineDrawer.h"

#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/LevelCursor.h"
#include "board/LineCreator.h"
#include "board/ListAnswerController.h"
#include "board/WordResultController.h"
#include "core/SoundController.h"
#include "engine/Engine.h"

namespace spellbough {

namespace {

constexpr double idleSecondsBeforeNudge = 45;

Vec2 toCanvasUnits(Vec2 pixels) {
    const Vec2 factor = referenceScreen / engine().screenSize();
    return pixels * (BoardLinks::instance->isLongCanvas ? factor.x : factor.y);
}

/// The letters of a swipe climb a scale, and stay on its top note.
void playNote(const SoundClips::List& scale, int step, float volume) {
    if (!scale.empty())
        SoundController::instance->PlayRandomSfx(scale[std::min<std::size_t>(step, scale.size() - 1)], volume);
}

} // namespace

void LineDrawer::onCreate() {
    if (!instance) instance = this;
}

void LineDrawer::onStart() {
    GameController::instance->CurrentKowledge = ListAnswerController::instance->currentLevelSave.CountKnowledge;
    isShowCombo = isFrontierLevel();
    line->color = BoardLinks::instance->theme.ColorMain;
}

void LineDrawer::onUpdate(float /*dt*/) {
    const GameController& level = *GameController::instance;
    LineCreator& creator = *LineCreator::instance;
    if (level.isCheckWin || level.isLeaving) {
        if (!nodes.empty()) WordResultController::instance->ClearWordFail();
        endSwipe();
        creator.node().setActive(false);
        return;
    }
    const PointerState& pointer = engine().input.pointer();
    if (!level.isEnbleSlideLine()) {
        // A popup has frozen the wheel under the finger. Letting go there is no word, and must not join the next.
        if (!nodes.empty() && !pointer.held) dropSwipe();
        return;
    }

    if (creator.isGateOpen() && pointer.held) hold(pointer.position);
    if (creator.isGateOpen() && pointer.released) release();
    // A nudge closes the gate, which must not swallow the release of a swipe.
    if (nodes.empty() && engine().time.now - creator.timeRunAnimation >= idleSecondsBeforeNudge) {
        creator.timeRunAnimation = engine().time.now;
        nudge();
    }
}

void LineDrawer::hold(Vec2 pointer) {
    takeBackLetterAt(pointer);
    selectTileAt(pointer);
    if (nodes.empty()) return;
    ClearPoints();
    for (const Vec2 centre : nodes) AddNewPoint(centre);
    AddNewPoint(toCanvasUnits(pointer));
}

bool LineDrawer::selectTileAt(Vec2 pointer) {
    GameController& level = *GameController::instance;
    const auto tile =
        std::ranges::find_if(level.ListKeyWord, [=](const auto& key) { return !key->isClick && key->isHit(pointer); });
    if (tile == level.ListKeyWord.end() || LineCreator::instance->isCovered(pointer)) return false;

    playNote(SoundController::instance->ListPointTouch, countPointTouch++, 0.65f);
    nodes.push_back(toCanvasUnits((*tile)->screenPosition()));
    (*tile)->select(static_cast<int>(nodes.size()));
    level.ListWordResult.push_back({(*tile)->currentCode});
    WordResultController::instance->LoadDataWordResult(level.ListWordResult);
    return true;
}

// Moving back onto the tile before the last one drops the last.
void LineDrawer::takeBackLetterAt(Vec2 pointer) {
    GameController& level = *GameController::instance;
    const auto tileAt = [&level](std::size_t place) {
        return *std::ranges::find(level.ListKeyWord, static_cast<int>(place),
                                  [](const auto& tile) { return tile->indexClick; });
    };
    if (nodes.size() < 2 || !tileAt(nodes.size() - 1)->isHit(pointer)) return;

    tileAt(nodes.size())->deselect();
    nodes.pop_back();
    level.ListWordResult.pop_back();
    WordResultController::instance->LoadDataWordResult(level.ListWordResult);
    playNote(SoundController::instance->ListPointBack, --countPointTouch, 0.3f);
}

void LineDrawer::release() {
    LineCreator::instance->timeRunAnimation = engine().time.now;
    ResultCurrent = ReturnWord(GameController::instance->ListWordResult);
    if (ResultCurrent.empty()) return;
    judgeSwipe();
    endSwipe();
    BoardLinks::instance->updateUIGamePlay.emit();
}

void LineDrawer::endSwipe() {
    ClearPoints();
    nodes.clear();
    countPointTouch = 0;
    LineCreator::instance->isEnibleLine = false;
    GameController::instance->ListWordResult.clear();
    for (const auto& tile : GameController::instance->ListKeyWord) tile->deselect();
}

void LineDrawer::dropSwipe() {
    WordResultController::instance->ClearWordDropped();
    endSwipe();
}

void LineDrawer::AddNewPoint(Vec2 point) {
    ListPointWord.push_back(point);
    line->points = ListPointLine = DrawPathHelper(ListPointWord);
}

void LineDrawer::ClearPoints() {
    ListPointWord.clear();
    ListPointLine.clear();
    line->points.clear();
}

void LineDrawer::nudge() {
    countWrong = 0;
    BoardLinks::instance->iUpdateWarning.emit();
}

std::string LineDrawer::ReturnWord(const std::vector<WordClass>& letters) {
    std::string word;
    for (const WordClass& letter : letters) word += nameOf(letter.currentKey);
    return word;
}

} // namespace spellbough
