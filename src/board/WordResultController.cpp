/*
 * Spells the swiped word on a strip and clears it with timed coroutines that depend on the
 * verdict. LoadDataWordResult rebuilds the strip and keeps its word in `item`; a verdict's
 * sequence notes that word as `judged` before its first wait. After the wait, hideStrip and
 * removeWord compare the two, so a sequence left over from one word does not touch the next. The
 * delayed hiding runs under a single key, which lets LoadDataWordResult cancel it. A bonus word
 * that fills the jar goes on to openJarGift.
 */
#include "board/WordResultController.h"

#include "board/BoardLinks.h"
#include "board/BonusJar.h"
#include "board/GameController.h"
#include "board/LineDrawer.h"
#include "board/ListAnswerController.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "core/StoredKeys.h"
#include "engine/anim/Animator.h"
#include "toolkit/FuncStr.h"

namespace spellbough {

namespace {

// Names the pending hide, so that a new word or a newer hide can stop it.
constexpr const char* hiding = "hiding";
constexpr float hideSeconds = 0.25f;
/// An accepted word stays this long before its letters leave.
constexpr float collectSeconds = 0.4f;
constexpr float jarFlightSeconds = 0.75f;

/// Where a letter stands on the strip, from its centre.
Vec2 letterPlace(std::size_t index, std::size_t count) {
    // Centres the row on 0: four letters stand at -78, -26, 26 and 78. The count must not be 0,
    // since count - 1 is unsigned and would wrap.
    constexpr float pitch = 52;
    return {pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), 0};
}

void shakeJar() {
    const Handle<Node> jar = BoardLinks::instance->btnWordBonus;
    // A jar that has left with the rest of the display stays away.
    if (jar && !GameController::instance->isLeaving) jar->get<Animator>()->play("AddWord");
}

} // namespace

void WordResultController::onCreate() {
    if (!instance) instance = this;
}

void WordResultController::onStart() {
    node().child(0).setActive(false);
}

void WordResultController::play(std::string_view state) {
    node().get<Animator>()->play(state);
}

void WordResultController::LoadDataWordResult(const std::vector<WordClass>& CurentValue) {
    countKey = static_cast<int>(CurentValue.size());
    // A hide still pending from the last word would switch the strip off under the new one.
    stop(hiding);
    node().get<Animator>()->reset();
    node().child(0).setActive(true);
    ParentContent->destroyChildren();
    // With no letters the pill keeps its last size.
    if (countKey > 0) widchPanel->setSize(stripSize(countKey));

    item = instantiate(ItemWord, *ParentContent);
    Text& text = *item->findFirst<Text>(Node::Search::All);
    text.text = LineDrawer::ReturnWord(CurentValue);
    text.color = BoardLinks::instance->theme.ColorTextResult;
}

Sequence WordResultController::tatdotngot() {
    play("Hide");
    co_await seconds(hideSeconds);
    node().child(0).setActive(false);
}

void WordResultController::hideStrip(Handle<Node> judged) {
    // Only a different word holds the hide back. With no word on the strip, as after a hint, it
    // goes ahead.
    if (item && item != judged) return;
    stop(hiding);
    start(tatdotngot(), hiding);
}

void WordResultController::removeWord(Handle<Node> judged, bool playsHide) {
    if (!item || item != judged) return;
    if (playsHide) item->get<Animator>()->play("Hide");
    // Emptying `item` at once makes a second call for this word return early, while the node stays
    // for hideSeconds so that its animation can play.
    std::exchange(item, nullptr)->destroy(hideSeconds);
}

void WordResultController::ClearWord() {
    const GameController& level = *GameController::instance;
    start(DelayClearWord(level.ListLocationFinish, level.ListStringFinish));
}

// Takes both lists by value, so that the coroutine has its own copies across the waits. `letters`
// needs an entry for each target in use.
Sequence WordResultController::DelayClearWord(std::vector<Vec2> targets, std::vector<std::string> letters) {
    const Handle<Node> judged = item;
    // An answer completed by a hint was never on the strip, so nothing flies.
    const std::size_t count = judged ? std::min<std::size_t>(countKey, targets.size()) : 0;
    play("Collect");
    co_await seconds(collectSeconds);
    hideStrip(judged);
    for (std::size_t i = 0; i < count; ++i) {
        flyToCell(letters[i], letterPlace(i, count), targets[i]);
        // With five letters the last sets off 4 * 0.035 = 0.14 s after the first and lands at 0.44
        // s.
        co_await seconds(0.035f);
    }
    removeWord(judged);
}

void WordResultController::flyToCell(const std::string& letter, Vec2 from, Vec2 target) {
    constexpr float flightSeconds = 0.3f;
    // `from` is local to `parent`, while `target` is a place in the world, hence moveWorld below.
    Node& flying = instantiate(Word, *parent).setPosition(from);
    // Sized from the grid's first tile, so ListGO must not be empty.
    flying.setSize(ListAnswerController::instance->ListGO.front()->node().size() - 10.f);
    Text& text = *flying.findFirst<Text>();
    text.text = letter;
    text.color = BoardLinks::instance->theme.ColorTextResult;
    tween::moveWorld(flying, target, flightSeconds).ease(Ease::OutCubic);
    flying.destroy(flightSeconds);
}

void WordResultController::ClearWordFail() {
    start(DelayClearWordFail());
}

Sequence WordResultController::DelayClearWordFail() {
    const Handle<Node> judged = item;
    // A lone letter, or no word at all, skips the shake and goes at once.
    if (judged && countKey > 1) {
        play("Fail");
        co_await seconds(0.5f);
    }
    hideStrip(judged);
    removeWord(judged, false);
}

void WordResultController::ClearWordDropped() {
    hideStrip(item);
    removeWord(item);
}

void WordResultController::ClearWordIsHaveResult(const spellbough::Word& value) {
    start(DelayClearIsHaveInResult(value));
}

Sequence WordResultController::DelayClearIsHaveInResult(spellbough::Word value) {
    ListAnswerController::instance->ShowIsHave(value);
    co_await pulse();
}

void WordResultController::CleraWordisHave() {
    start(DelayClearIsHave());
}

Sequence WordResultController::DelayClearIsHave() {
    shakeJar();
    co_await pulse();
}

Sequence WordResultController::pulse() {
    const Handle<Node> judged = item;
    play("Collect");
    co_await seconds(0.6f);
    hideStrip(judged);
    removeWord(judged);
}

void WordResultController::ClearHaveBonus(const std::string& word) {
    // Still within the judgement's transaction, so a kill or a Back during the flight cannot part the word from its
    // payout.
    start(DelayClearHaveBonus(word, bonusJar::payIfFull()));
}

Sequence WordResultController::DelayClearHaveBonus(std::string word, bool fillsJar) {
    const Handle<Node> judged = item;
    play("Collect");
    co_await seconds(collectSeconds);
    flyToJar(FuncStr::upperCase(word));
    co_await seconds(0.2f);
    hideStrip(judged);
    removeWord(judged);
    // The jar shakes 0.2 + 0.51 = 0.71 s after take-off, just before the 0.75 s flight ends.
    // delayAnimationWordReward waits out the last 0.04 s, so keep these numbers in step with
    // jarFlightSeconds.
    co_await seconds(0.51f);

    // The scene is about to go and would take the gift box with it. Its gold waits in the store for the next level.
    if (GameController::instance->isLeaving) co_return;
    // The very first bonus word is met by the jar's tutorial.
    if (!StStorageLocal::GetBool(storedKeys::bonusJarCard)) shakeJar();
    BoardLinks::instance->OpenWordBonus.emit();
    if (!fillsJar) co_return;
    start(delayAnimationWordReward());
    // Setting the flag after the start works because the sequence waits before it reads it.
    isReally = true;
}

void WordResultController::flyToJar(const std::string& word) {
    Node& group = instantiate(parentTg, *parent);
    for (std::size_t i = 0; i < word.size(); ++i) {
        Node& letter = instantiate(WordBonusFly, group).setPosition(letterPlace(i, word.size()));
        Text& text = *letter.findFirst<Text>();
        text.text = word[i];
        tween::value(text, 1, 0, 0.5f, [&text](float alpha) { text.outlineColor.a = alpha; });
        // The group is gone after 0.76 s of these 2, so the letters draw together by only 0.38
        // squared, about 14 percent of the way.
        tween::move(letter, {0, 0}, 2).ease(Ease::InQuad);
    }
    const Vec2 from = group.worldPosition();
    const Handle<Node> jar = BoardLinks::instance->btnWordBonus;
    // Without a jar the curve ends where it began.
    const Bezier path{from, {-1.69f, 0.06f}, {-2.3f, -1.73f}, jar ? jar->worldPosition() : from};
    tween::moveAlong(group, path, jarFlightSeconds).ease(Ease::InOutSine);
    tween::scale(group, 0.5f, jarFlightSeconds).ease(Ease::InQuad);
    group.destroy(jarFlightSeconds + 0.01f);
}

Sequence WordResultController::delayAnimationWordReward() {
    co_await seconds(0.04f);
    // Taking the flag as it is read lets only one of two overlapping sequences open the box.
    if (!std::exchange(isReally, false)) co_return;
    SoundController::play(&SoundClips::WordBonus);
    openJarGift();
}

void WordResultController::openJarGift() {
    if (instance) instance->start(instance->delayOpenJarGift());
}

// The box comes up by itself, so it waits its turn behind a popup or panel that is up, with the wheel held off.
Sequence WordResultController::delayOpenJarGift() {
    if (const Handle<PopupQueue> popups = GameController::instance->popups) co_await popups->turn();
    BoardLinks::instance->PanelGoldGift.Show.emit(bonusJar::rewardGold);
}

void WordResultController::HideInWin() {
    ParentContent->destroyChildren();
    node().child(0).setActive(false);
    ParentContent->parent()->setActive(false);
}

} // namespace spellbough
