#pragma once

#include <functional>
#include <memory>

namespace spellbough {

/// Hands work from any thread to the frame loop. Its owner calls drain once a frame.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;

    void enqueue(Action action);

    /// A callback to give to a service: each call queues `action`. It may outlive the queue, and then does nothing, so
    /// `action` can safely capture the queue's owner.
    Action deferred(Action action) const;

    /// Runs the actions oldest first, including those queued meanwhile.
    void drain();

private:
    struct Shared;
    std::shared_ptr<Shared> shared;
};

} // namespace spellbough
