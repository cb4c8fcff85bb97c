#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace spellbough {

struct WebRequest;

/// What a sequence is waiting for. Every wait lasts at least until the next frame.
struct Wait {
    enum class Kind { Frames, GameTime, RealTime, Condition };
    Kind kind = Kind::Frames;
    double amount = 0;
};

inline Wait seconds(float time) {
    return {Wait::Kind::GameTime, time};
}
/// Ignores the time scale.
inline Wait realSeconds(float time) {
    return {Wait::Kind::RealTime, time};
}
inline Wait frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait nextFrame() {
    return frames(1);
}

/// A timed sequence: a coroutine that a component runs with `start()`. It can `co_await` the waits above, a
/// `std::shared_ptr<WebRequest>` held in a variable, or another Sequence.
/// Take arguments by value, hold Handles rather than references across a wait, and never write one as a capturing
/// lambda.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}
    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Runs the next step if its wait is over, and tells whether the sequence has ended.
    bool advance(const bool& stopped);

private:
    Coroutine coroutine_;
};

struct Sequence::promise_type {
    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next);
    std::suspend_always await_transform(const std::shared_ptr<WebRequest>& pending);
    std::suspend_always await_transform(Sequence&& nested);

    Wait due;
    long long earliestFrame = 0;
    std::shared_ptr<WebRequest> request;
    Sequence inner;
    std::exception_ptr failure;
};

} // namespace spellbough
