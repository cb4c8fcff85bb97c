#pragma once

#include "engine/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Signal.h"

#include <functional>
#include <string>
#include <string_view>

namespace spellbough {

class Node;

/// Names one run of a sequence; 0 names none.
using SequenceId = std::uint64_t;

/// A piece of behaviour on a node. Subclasses override the hooks they need, publicly or privately.
/// `node()` is not available in the constructor: use `onCreate`.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    /// A disabled component gets no updates, but its sequences go on.
    void setEnabled(bool enabled);
    /// Created, enabled and on an active node.
    bool isRunning() const { return running_; }
    /// Removes this component, not its node, at the end of the frame.
    void destroy();

    /// Runs the first step at once. The sequence ends when the node is deactivated or the component destroyed, and
    /// does not start on an inactive node. One that ends itself that way still runs on to its next wait.
    SequenceId start(Sequence sequence, std::string name = {});
    /// Calls `action` once after `delay` seconds of game time. Stopped like a sequence.
    SequenceId after(float delay, std::function<void()> action, std::string name = {});
    /// Calls `action` after `delay` and then every `period` seconds of game time. Stopped like a sequence.
    SequenceId repeat(std::string name, float delay, float period, std::function<void()> action);
    void stop(SequenceId id);
    void stop(std::string_view name);
    void stopAll();
    bool isPlaying(std::string_view name) const;

    /// Once the scene or template is fully wired, in the order of adding; on an inactive node, at its first activation.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update and before the node is first drawn.
    virtual void onStart() {}
    virtual void onFixedUpdate(float /*step*/) {}
    /// `dt` is game time: the frame time multiplied by the time scale.
    virtual void onUpdate(float /*dt*/) {}
    /// After all updates, sequences and tweens of the frame.
    virtual void onLateUpdate(float /*dt*/) {}
    virtual void onDisable() {}
    /// Only for a component that was created. Not called when the whole game is dropped: destructors free resources.
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    /// The node's rectangle changed size.
    virtual void onResize() {}

private:
    friend class Node;
    friend class Scheduler;

    /// Brings the hooks called so far in line with the node's and the component's switches.
    void refresh();
    void tearDown();

    Node* node_ = nullptr;
    unsigned updateHooks_ = 0;
    int sequenceCount_ = 0;
    bool enabled_ = true;
    bool wired_ = false;
    bool created_ = false;
    bool running_ = false;
    bool startQueued_ = false;
    bool started_ = false;
    bool tornDown_ = false;
};

} // namespace spellbough
