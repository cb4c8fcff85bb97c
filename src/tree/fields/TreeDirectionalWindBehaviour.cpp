/*
 * Plays a gust on the main menu by tweening the wind's weight in two halves. A held pointer starts
 * the blast, whose end calls changevalue again for the settling, and the end of that makes the
 * wind ready for another touch.
 */
#include "tree/fields/TreeDirectionalWindBehaviour.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Random.h"

namespace spellbough {

namespace {

constexpr int weakestBlast = 30, strongestBlast = 44;
constexpr float blastSeconds = 2;
constexpr float weightAfterBlast = 10;
constexpr int lowestRest = -5, highestRest = 9;
constexpr float settleSeconds = 2.5f;

} // namespace

void TreeDirectionalWindBehaviour::onUpdate(float /*dt*/) {
    const GameManager* game = GameManager::instance.get();
    const bool onMainMenu = game && game->CurrentPanel == EventID::MainMenu && !game->isFirst;
    // While a gust runs, further touches are ignored, so two tweens never drive the weight
    // together.
    if (!onMainMenu || isRun || !engine().input.pointer().held) return;
    isRun = true;
    changevalue();
}

void TreeDirectionalWindBehaviour::changevalue() {
    Random& random = engine().random();
    const auto step = [this](float value) { change(value); };
    if (isUp) {
        const float side = random.value() > 0.5f ? -1 : 1;
        // With side -1 and a draw of 40, the weight swings from -40 through still air to 10, where
        // the settling takes over.
        const float blast = side * static_cast<float>(random.range(weakestBlast, strongestBlast + 1));
        tween::value(*this, blast, weightAfterBlast, blastSeconds, step).ease(Ease::InOutSine).realTime().then([this] {
            changevalue();
        });
    } else {
        const auto rest = static_cast<float>(random.range(lowestRest, highestRest + 1));
        tween::value(*this, weightAfterBlast, rest, settleSeconds, step).realTime().then([this] { complete(); });
    }
    // Flipped once the tween is set up, so that the call at its end takes the other branch.
    isUp = !isUp;
}

void TreeDirectionalWindBehaviour::complete() {
    isRun = false;
    isUp = true;
}

} // namespace spellbough
