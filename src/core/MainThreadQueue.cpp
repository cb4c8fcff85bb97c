/*
 * A deque behind a mutex, filled from any thread and emptied by drain. It lives in a shared block
 * to which deferred callbacks hold only a weak pointer, so they do not keep it alive.
 */
#include "core/MainThreadQueue.h"

#include <deque>
#include <mutex>

namespace spellbough {

struct MainThreadQueue::Shared {
    void push(Action action) {
        const std::lock_guard lock(mutex);
        // An empty action is dropped, because drain takes an empty result from pop as the end of
        // the queue.
        if (action) actions.push_back(std::move(action));
    }

    Action pop() {
        const std::lock_guard lock(mutex);
        if (actions.empty()) return {};
        Action oldest = std::move(actions.front());
        actions.pop_front();
        return oldest;
    }

    std::mutex mutex;
    std::deque<Action> actions;
};

MainThreadQueue::MainThreadQueue() : shared(std::make_shared<Shared>()) {}

void MainThreadQueue::enqueue(Action action) {
    shared->push(std::move(action));
}

MainThreadQueue::Action MainThreadQueue::deferred(Action action) const {
    return [weak = std::weak_ptr(shared), action = std::move(action)] {
        if (const auto queue = weak.lock()) queue->push(action);
    };
}

// Each action runs after pop has released the mutex, so it can enqueue more without a deadlock.
void MainThreadQueue::drain() {
    while (const Action action = shared->pop()) action();
}

} // namespace spellbough
