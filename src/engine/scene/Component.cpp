/*
 * Lets a component act over time and turns its switches into hook calls. Delayed and repeated
 * actions become coroutines that go through start() to the engine's scheduler, so they stop as
 * other sequences do. Switch changes meet in refresh(), which calls onEnable or onDisable only
 * when running_ has to change, until tearDown() ends that for good.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Scheduler.h"

namespace spellbough {
namespace {

Sequence callAfter(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

Sequence callRepeatedly(float delay, float period, std::function<void()> action) {
    // Counting from the due time rather than from the frame that noticed it keeps the period from drifting.
    for (double due = engine().time.now + delay;; due = std::max(due + period, engine().time.now)) {
        // With a period of 0.5, a call due at 11 but noticed at 11.02 is followed by one due at
        // 11.5, a wait of 0.48. Noticed at 12, it is followed by one due at 12, so lost periods do
        // not pile up.
        co_await seconds(static_cast<float>(due - engine().time.now));
        action();
    }
}

} // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::destroy() {
    engine().scheduler().doom(*this);
}

SequenceId Component::start(Sequence sequence, std::string name) {
    return engine().scheduler().start(*this, std::move(sequence), std::move(name));
}

SequenceId Component::after(float delay, std::function<void()> action, std::string name) {
    return start(callAfter(delay, std::move(action)), std::move(name));
}

SequenceId Component::repeat(std::string name, float delay, float period, std::function<void()> action) {
    return start(callRepeatedly(delay, period, std::move(action)), std::move(name));
}

void Component::stop(SequenceId id) {
    engine().scheduler().stop(*this, id, std::nullopt);
}

void Component::stop(std::string_view name) {
    engine().scheduler().stop(*this, std::nullopt, name);
}

void Component::stopAll() {
    engine().scheduler().stop(*this, std::nullopt, std::nullopt);
}

bool Component::isPlaying(std::string_view name) const {
    return engine().scheduler().isPlaying(*this, name);
}

void Component::refresh() {
    if (!wired_ || tornDown_) return;
    if (node_->activeInHierarchy() && !std::exchange(created_, true)) onCreate();

    // Worked out after onCreate, which may itself have flipped a switch.
    const bool shouldRun = enabled_ && node_->activeInHierarchy();
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun) {
        engine().scheduler().queueStart(*this);
        onEnable();
    } else {
        onDisable();
    }
}

void Component::tearDown() {
    // Set before any hook runs, so a hook that flips a switch finds refresh() doing nothing.
    if (std::exchange(tornDown_, true)) return;
    stopAll();
    if (std::exchange(running_, false)) onDisable();
    if (created_) onDestroy();
}

} // namespace spellbough
