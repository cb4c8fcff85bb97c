/*
 * Steps coroutines that wait on frames, clocks, web requests or other sequences. Each co_await
 * goes through await_transform(), which records the wait in the promise and suspends. advance()
 * then checks that record, or advances the nested sequence, and resumes the coroutine when the
 * wait is over. A fresh promise has nothing to wait for, so the first advance() runs at once.
 */
#include "engine/scene/Sequence.h"

#include "engine/Engine.h"
#include "engine/platform/Web.h"

namespace spellbough {
namespace {

/// Keeps a wait of a whole number of frames from running one frame over through rounding.
constexpr double timeTolerance = 1e-4;

bool isDue(const Sequence::promise_type& promise) {
    const Time& time = engine().time;
    if (time.frame < promise.earliestFrame) return false;
    switch (promise.due.kind) {
    case Wait::Kind::GameTime: return time.now >= promise.due.amount - timeTolerance;
    case Wait::Kind::RealTime: return time.realNow >= promise.due.amount - timeTolerance;
    case Wait::Kind::Condition: return !promise.request || promise.request->done;
    case Wait::Kind::Frames: break;
    }
    return true;
}

} // namespace

std::suspend_always Sequence::promise_type::await_transform(Wait next) {
    const Time& time = engine().time;
    due = next;
    earliestFrame = time.frame + 1;
    // Zero or negative counts become 1. Awaiting 3 frames at frame 100 resumes at 103.
    if (next.kind == Wait::Kind::Frames) earliestFrame = time.frame + std::max(1LL, std::llround(next.amount));
    // Turns the duration into a deadline: 2 seconds awaited at 12.5 end at 14.5.
    if (next.kind == Wait::Kind::GameTime) due.amount += time.now;
    if (next.kind == Wait::Kind::RealTime) due.amount += time.realNow;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(const std::shared_ptr<WebRequest>& pending) {
    request = pending;
    return await_transform(Wait{Wait::Kind::Condition});
}

std::suspend_always Sequence::promise_type::await_transform(Sequence&& nested) {
    // No wait is recorded, because advance() looks at the inner sequence before isDue().
    inner = std::move(nested);
    return {};
}

bool Sequence::advance(const bool& stopped) {
    if (!coroutine_ || coroutine_.done()) return true;
    promise_type& promise = coroutine_.promise();
    // A nested sequence starts in the step that awaits it, and its caller goes on in the step that ends it.
    do {
        if (promise.inner.coroutine_) {
            // If the inner step stopped the run, the caller must not resume, even when the inner
            // sequence has ended.
            if (!promise.inner.advance(stopped) || stopped) return false;
            promise.inner = Sequence();
        } else if (!isDue(promise)) {
            return false;
        }
        promise.request.reset();
        coroutine_.resume();
        // A nested failure leaves through the outer advance() as well, so the awaiting coroutine
        // isn't resumed and can't catch it.
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (coroutine_.done()) return true;
    } while (!stopped && promise.inner.coroutine_);
    return false;
}

} // namespace spellbough
