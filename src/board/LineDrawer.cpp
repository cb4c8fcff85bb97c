/*
 * Turns pointer input into words. While the level is being played, a frame extends the path of
 * each finger, reads one finger's path against the tiles and redraws the line through the lit
 * letters. Lifting that finger builds the word and hands it to the judgement. The lit letters are
 * held in three places that must change together: `nodes`, the level's ListWordResult and the
 * tiles' indexClick. The order within a frame matters: track, then read or skip, then forget what
 * was read, then erase the fingers that are done.
 */
#include "board/LineDrawer.h"

#include "board/BoardLinks.h"
#include "board/GameController.h"
#include "board/LevelCursor.h"
#include "board/LineCreator.h"
#include "board/ListAnswerController.h"
#include "board/SwipeReading.h"
#include "board/WordResultController.h"
#include "core/SoundController.h"
#include "engine/Engine.h"

namespace spellbough {

namespace {

constexpr double idleSecondsBeforeNudge = 45;

// One factor serves both axes, so distances keep their proportions. If the reference is twice as
// wide as the screen, 100 pixels become 200 units on a long canvas.
Vec2 toCanvasUnits(Vec2 pixels) {
    const Vec2 factor = referenceScreen / engine().screenSize();
    return pixels * (BoardLinks::instance->isLongCanvas ? factor.x : factor.y);
}

/// The letters of a swipe climb a scale, and stay on its top note.
void playNote(const SoundClips::List& scale, int step, float volume) {
    // With 5 clips, step 7 plays index 4. An empty list has to be ruled out first, because its
    // size() - 1 would wrap round to a huge index.
    if (!scale.empty())
        SoundController::instance->PlayRandomSfx(scale[std::min<std::size_t>(step, scale.size() - 1)], volume);
}

} // namespace

void LineDrawer::onCreate() {
    if (!instance) instance = this;
}

void LineDrawer::onStart() {
    // Needs currentLevelSave to be loaded already, which ListAnswerController does in its own
    // onStart.
    GameController::instance->CurrentKowledge = ListAnswerController::instance->currentLevelSave.CountKnowledge;
    isShowCombo = isFrontierLevel();
    line->color = BoardLinks::instance->theme.ColorMain;
    // The handle is tested on each call, so the popups are no longer held back once the drawer is
    // gone.
    if (const Handle<PopupQueue> popups = GameController::instance->popups)
        popups->holdWhile([drawer = Handle<LineDrawer>(this)] { return drawer && drawer->isHoldingStroke(); });
}

bool LineDrawer::isHoldingStroke() const {
    if (!node().activeInHierarchy()) return false;
    if (!nodes.empty()) return true;
    // With the gate open, a finger that has lit no letter holds nothing. With it closed, its
    // stored path may still become letters.
    return !LineCreator::instance->isGateOpen() &&
           std::ranges::any_of(fingers_, [](const Finger& finger) { return !finger.isIgnored && !finger.isLifted; });
}

void LineDrawer::onUpdate(float /*dt*/) {
    const GameController& level = *GameController::instance;
    LineCreator& creator = *LineCreator::instance;
    // A level that is won or being left takes no more words, so letters still lit are cleared
    // without being judged.
    if (level.isCheckWin || level.isLeaving) {
        if (!nodes.empty()) WordResultController::instance->ClearWordFail();
        endSwipe();
        creator.node().setActive(false);
        return;
    }
    trackFingers();
    if (!level.isEnbleSlideLine()) {
        // A popup has frozen the wheel under the finger. Letting go there is no word, and must not join the next.
        if (const Finger* finger = swipingFinger(); finger && finger->isLifted) {
            if (!nodes.empty()) dropSwipe();
            swiping_.reset();
        }
        // Marks the points as read, so that the way a finger went over the frozen wheel is not
        // replayed when the popup closes.
        for (Finger& finger : fingers_) finger.skip();
    } else {
        readFingers();
    }
    for (Finger& finger : fingers_) finger.forgetRead();
    // One lifted within the pause is still to be read.
    const bool isPaused = level.isEnbleSlideLine() && !creator.isGateOpen();
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.isLifted && (finger.isIgnored || !isPaused); });
    // A nudge closes the gate, which must not swallow the release of a swipe.
    if (nodes.empty() && engine().time.now - creator.timeRunAnimation >= idleSecondsBeforeNudge) {
        // Restarting the clock spaces the nudges 45 seconds apart. Without it, one would follow in
        // every idle frame.
        creator.timeRunAnimation = engine().time.now;
        nudge();
    }
}

// Keeps the last two points read and all the unread ones. With 6 points of which 5 are read, 3 are
// dropped, leaving a path of 3 with `read` at 2.
void LineDrawer::Finger::forgetRead() {
    // Two points tell the direction.
    const std::size_t forgotten = read > 2 ? read - 2 : 0;
    path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(forgotten));
    read -= forgotten;
}

// Searches by serial because a pointer id can come back with the next touch. An empty `swiping_`
// matches no finger and gives null. The result points into `fingers_`, so it is valid only until
// that vector changes.
LineDrawer::Finger* LineDrawer::swipingFinger() {
    const auto finger =
        std::ranges::find(fingers_, swiping_, [](const Finger& each) { return std::optional(each.serial); });
    return finger == fingers_.end() ? nullptr : &*finger;
}

void LineDrawer::trackFingers() {
    const std::vector<InputPointer>& pointers = engine().input.pointers();
    for (Finger& finger : fingers_) {
        // Assumed until a new position proves otherwise further down.
        finger.isResting = true;
        if (std::ranges::find(pointers, finger.id, &InputPointer::id) == pointers.end()) finger.isLifted = true;
    }
    for (const InputPointer& pointer : pointers) {
        // Lifted fingers are passed over, since one may still be waiting to be read while its
        // pointer id is in use again.
        const auto finger =
            std::ranges::find_if(fingers_, [&](const Finger& each) { return each.id == pointer.id && !each.isLifted; });
        if (finger == fingers_.end() || pointer.state.pressed) {
            meet(pointer);
            continue;
        }
        // Storing only changes keeps the path free of repeats, and its last point is still where
        // the finger is now.
        if (pointer.state.position != finger->path.back()) {
            finger->path.push_back(pointer.state.position);
            finger->isResting = false;
        }
        // Set after the last position is stored, so the stretch up to the release is still read.
        finger->isLifted = !pointer.state.held;
    }
}

// There is one swipe at a time, and it is the finger's that started it. Another finger put down meanwhile is not read.
void LineDrawer::meet(const InputPointer& pointer) {
    // The path starts with the press and forgetRead leaves at least one point, so front() and
    // back() can be used without a check.
    Finger& finger = fingers_.emplace_back(Finger{
        .id = pointer.id, .serial = ++fingersMet_, .path = {pointer.state.position}, .isLifted = !pointer.state.held});
    // While the tiles are still coming in, where it was pressed is not where they will be.
    finger.isIgnored = swipingFinger() || !LineCreator::instance->haveTilesLanded();
}

// `swiping_` stays set, so the finger keeps the wheel until it is lifted. Being ignored, it then
// ends without a release.
void LineDrawer::abandonSwipe() {
    if (!nodes.empty()) dropSwipe();
    for (Finger& finger : fingers_) finger.isIgnored = true;
}

// Either continues the swipe in progress or looks for a finger to start one. A finger starts a
// swipe by lighting a letter, not by touching the screen.
void LineDrawer::readFingers() {
    if (Finger* swiping = swipingFinger()) {
        if (!swiping->isIgnored) follow(*swiping);
        if (swiping->isLifted) {
            // An abandoned swipe is already ignored and is not judged. Setting the flag also lets
            // onUpdate erase the finger during the pause that follows the release.
            if (!std::exchange(swiping->isIgnored, true)) release();
            swiping_.reset();
        }
        for (Finger& finger : fingers_) {
            // These fingers start from where they are when the swipe ends, not from the way they
            // went during it.
            if (&finger != swiping) finger.skip();
        }
        return;
    }
    swiping_.reset();
    // A finger that went down within the pause is read from its press once the pause is over.
    if (!LineCreator::instance->isGateOpen()) return;
    for (Finger& finger : fingers_) {
        const Vec2 press = finger.path.front();
        if (finger.isIgnored) {
            finger.skip();
        } else {
            follow(finger);
        }
        // Read to its end.
        if (finger.isLifted) finger.isIgnored = true;
        // This finger has not lit a letter, so the next one gets its turn.
        if (nodes.empty()) continue;
        LineCreator::instance->isEnibleLine = true;
        LineCreator::instance->mousePosition = press;
        // The others wait: for the next pause to end, if this swipe is already over.
        if (finger.isLifted) {
            release();
        } else {
            swiping_ = finger.serial;
        }
        return;
    }
}

// Rebuilds the order of the swipe from the tiles, lets readSwipe compare it with the unread path,
// and applies the changes through select and takeBackLastLetter.
void LineDrawer::follow(Finger& finger) {
    GameController& level = *GameController::instance;
    std::vector<TileArea> areas;
    std::vector<int> swipe(nodes.size());
    for (int index = 0; index < std::ssize(level.ListKeyWord); ++index) {
        const WordController& tile = *level.ListKeyWord[index];
        areas.push_back({tile.screenPosition(), tile.screenHitRadius()});
        // indexClick counts from 1. If tile 4 was lit first and tile 0 second, `swipe` becomes {4,
        // 0}. at() throws if a mark goes beyond the letters in `nodes`.
        if (tile.isClick) swipe.at(tile.indexClick - 1) = index;
    }
    // A finger that stops has not turned since.
    const bool isComplete = finger.isLifted || finger.isResting;
    finger.read = readSwipe(areas, finger.path, finger.read, isComplete, swipe, [&](const SwipeChange& change) {
        if (!change.isAdded) {
            takeBackLastLetter();
            return true;
        }
        if (LineCreator::instance->isCovered(change.point)) return false;
        select(*level.ListKeyWord[change.tile]);
        return true;
    });
    if (nodes.empty()) return;
    // Built anew each time, because the last point moves with the finger. Three letters give four
    // points.
    ClearPoints();
    for (const Vec2 centre : nodes) AddNewPoint(centre);
    AddNewPoint(toCanvasUnits(finger.path.back()));
}

void LineDrawer::select(WordController& tile) {
    GameController& level = *GameController::instance;
    playNote(SoundController::instance->ListPointTouch, countPointTouch++, 0.65f);
    nodes.push_back(toCanvasUnits(tile.screenPosition()));
    // The node is added first, so that its count is the tile's position: the first tile gets 1.
    tile.select(static_cast<int>(nodes.size()));
    level.ListWordResult.push_back({tile.currentCode});
    WordResultController::instance->LoadDataWordResult(level.ListWordResult);
}

// Needs at least one lit letter. The last one is the tile whose indexClick equals the size of
// `nodes`, so it has to be looked up before the node is removed.
void LineDrawer::takeBackLastLetter() {
    GameController& level = *GameController::instance;
    const auto last = std::ranges::find(level.ListKeyWord, static_cast<int>(nodes.size()),
                                        [](const auto& tile) { return tile->indexClick; });
    (*last)->deselect();
    nodes.pop_back();
    level.ListWordResult.pop_back();
    WordResultController::instance->LoadDataWordResult(level.ListWordResult);
    // The count drops first. The third letter was lit with step 2, and taking it back plays step 2
    // of the other list.
    playNote(SoundController::instance->ListPointBack, --countPointTouch, 0.3f);
}

void LineDrawer::release() {
    LineCreator::instance->timeRunAnimation = engine().time.now;
    // The word must be built before endSwipe empties ListWordResult. It stays in ResultCurrent for
    // the judgement.
    ResultCurrent = ReturnWord(GameController::instance->ListWordResult);
    // No letter is lit, so there is nothing to judge or to clear.
    if (ResultCurrent.empty()) return;
    judgeSwipe();
    endSwipe();
    BoardLinks::instance->updateUIGamePlay.emit();
}

// Clears the letters everywhere at once. A tile left marked would break the next follow, which
// uses the mark as an index. `swiping_` is left to the caller.
void LineDrawer::endSwipe() {
    ClearPoints();
    nodes.clear();
    countPointTouch = 0;
    LineCreator::instance->isEnibleLine = false;
    GameController::instance->ListWordResult.clear();
    for (const auto& tile : GameController::instance->ListKeyWord) tile->deselect();
}

// The streak, the count of fails and ResultCurrent stay as they were.
void LineDrawer::dropSwipe() {
    WordResultController::instance->ClearWordDropped();
    endSwipe();
}

// The curve depends on all the points, so it is computed again for each one added.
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
    // The count of fails starts over, whether fails or idleness led here.
    countWrong = 0;
    BoardLinks::instance->iUpdateWarning.emit();
}

std::string LineDrawer::ReturnWord(const std::vector<WordClass>& letters) {
    std::string word;
    for (const WordClass& letter : letters) word += nameOf(letter.currentKey);
    return word;
}

} // namespace spellbough
