/*
 * Answers a word with timed sequences. ShowComBoAll cancels what the previous word left waiting,
 * opens the panel and starts either the praise, which plays the sound and then starts the hide, or
 * the hide alone. The banner puts itself away through an animation event.
 */
#include "board/ComboController.h"

#include "board/GameController.h"
#include "board/LevelCursor.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Random.h"

#include <array>

namespace spellbough {

namespace {

constexpr int shortestQuestStreak = 2;
constexpr std::array streakQuests{TypeQuest::ComboGood,        TypeQuest::ComboGreat,
                                  TypeQuest::ComboAmazing,     TypeQuest::ComboExtrodinary,
                                  TypeQuest::ComboOutstanding, TypeQuest::ComboUnbelievable};
constexpr std::array praises{"godd", "great", "ama", "extr", "out", "unbeli"};

// Streaks up to 2 play the first clip, 3 the second and 4 the third; longer ones draw a clip at
// random.
void playStreakSound(int streak) {
    SoundController& sound = *SoundController::instance;
    const auto& clip = streak <= 4 ? sound.Combo.at(std::max(streak - 2, 0)) : engine().random().pick(sound.Combo);
    sound.PlayRandomSfx(clip, 0.45f);
}

} // namespace

void ComboController::ShowComBoAll(int CountCombo, std::string_view /*word*/, bool isMustRun) {
    // Without this, a hide still waiting from the previous word would close the panel in the
    // middle of this one.
    stopAll();
    Initialize();
    streakShown.emit(CountCombo);
    start(CountCombo > 0 ? DelayShowPraise(CountCombo, isMustRun) : DelayHidePanel());
    if (CountCombo < shortestQuestStreak) return;
    // A streak of 2 gives rank 0 and 7 gives rank 5, the last, where longer streaks stay. The
    // return above keeps the subtraction from going below zero.
    const std::size_t rank = std::min<std::size_t>(CountCombo - shortestQuestStreak, streakQuests.size() - 1);
    GameManager::CheckAddEventQuest(streakQuests[rank], 1);
}

void ComboController::Initialize() {
    Open();
    currentAnima->node().setActive(false);
    isShowCombo = isFrontierLevel();
}

Sequence ComboController::DelayShowPraise(int streak, bool isMustRun) {
    co_await seconds(0.45f);
    // Read only after the wait, so a win recorded in the meantime still brings the banner.
    if (GameController::instance->isCheckWin) {
        showPraise();
    } else if (isMustRun) {
        co_await seconds(0.5f);
        showPraise();
    }
    playStreakSound(streak);
    co_await seconds(1.3f);
    start(DelayHidePanel());
}

void ComboController::showPraise() {
    Node& banner = currentAnima->node();
    banner.alpha = 0;
    tween::fade(banner, 1, 0.02f);
    banner.setActive(true);
    // Drops the connection of an earlier banner first, so that one event does not reach
    // HandleEvent twice.
    currentAnima->onEvent.disconnect(*this);
    currentAnima->onEvent.connect(*this, &ComboController::HandleEvent);
    currentAnima->setAttachment("all", engine().random().pick(praises));
    currentAnima->play("notication", false);
}

Sequence ComboController::DelayHidePanel() {
    co_await seconds(isShowCombo ? 2 : 1.85f);
    Back();
}

void ComboController::HandleEvent(const std::string& event) {
    if (event != "end_notication") return;
    currentAnima->reset();
    currentAnima->node().setActive(false);
}

} // namespace spellbough
