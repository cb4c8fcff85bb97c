#pragma once

#include "engine/scene/Handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace spellbough {

/// An event with any number of listeners, called in the order they connected.
/// A listener may connect, disconnect or destroy the signal while it is being emitted.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// Listens for as long as `owner` lives. `listener` is a callable or a method of `owner`.
    template <class Owner, class Listener>
    void connect(Owner& owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            append({[&owner, listener](Args... args) { (owner.*listener)(args...); }, owner, true});
        } else {
            append({std::move(listener), owner, true});
        }
    }
    /// Listens for as long as the signal lives.
    void connect(std::function<void(Args...)> listener) { append({std::move(listener), nullptr, false}); }

    void disconnect(const Object& owner) {
        if (!state_) return;
        for (const auto& slot : state_->slots) {
            if (slot->owner.get() == &owner) slot->drop();
        }
    }
    void clear() {
        if (!state_) return;
        for (const auto& slot : state_->slots) slot->drop();
    }
    bool empty() const { return !state_ || std::ranges::none_of(state_->slots, &Slot::alive); }

    void emit(Args... args) const {
        if (!state_) return;
        // Holding the state keeps it alive and tells append() to leave the slots where they are.
        const std::shared_ptr<State> state = state_;
        for (std::size_t i = 0, count = state->slots.size(); i < count; ++i) {
            if (const Slot& slot = *state->slots[i]; slot.alive()) slot.call(args...);
        }
    }

private:
    struct Slot {
        std::function<void(Args...)> call;
        Handle<Object> owner;
        bool owned;

        bool alive() const { return !owned || owner; }
        void drop() {
            owner = nullptr;
            owned = true;
        }
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
    };

    void append(Slot slot) {
        if (!state_) state_ = std::make_shared<State>();
        if (state_.use_count() == 1) std::erase_if(state_->slots, [](const auto& old) { return !old->alive(); });
        state_->slots.push_back(std::make_unique<Slot>(std::move(slot)));
    }

    std::shared_ptr<State> state_;
};

} // namespace spellbough
