#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Owns the nodes and decides when their components' hooks and sequences run. Internal to the engine.
class Scheduler {
public:
    /// Frees every node and sequence without calling a hook.
    void dropEverything();

    Node root{"scene"};
    Node persistentRoot{"persistent"};

    void wire(const std::function<void()>& build);
    void admit(Component& component);
    void queueStart(Component& component);
    void runStarts();
    void runFixedUpdates(float step) { update(fixedUpdates_, &Component::onFixedUpdate, step); }
    void runUpdates(float dt) { update(updates_, &Component::onUpdate, dt); }
    void runLateUpdates(float dt) { update(lateUpdates_, &Component::onLateUpdate, dt); }

    SequenceId start(Component& owner, Sequence sequence, std::string name);
    /// Stops the owner's sequences; only those of the given id or name, if there is one.
    void stop(const Component& owner, std::optional<SequenceId> id, std::optional<std::string_view> name);
    bool isPlaying(const Component& owner, std::string_view name) const;
    void runSequences();

    void doom(Node& node, float delay);
    void doom(Component& component) { doomedComponents_.emplace_back(component); }
    void destroyDoomed();

private:
    struct Run {
        Handle<Component> owner;
        SequenceId id;
        std::string name;
        Sequence sequence;
        bool stopped = false;
    };
    struct Sentence {
        Handle<Node> node;
        double due;
    };

    static void update(std::vector<Handle<Component>>& list, void (Component::*hook)(float), float dt);
    static void advance(Run& run);
    static void end(Run& run);
    void dropStoppedSequences();
    void destroyNow(Node& node);

    int wiringDepth_ = 0;
    SequenceId lastSequenceId_ = 0;
    std::vector<Handle<Component>> unwired_;
    std::vector<Handle<Component>> starts_;
    std::vector<Handle<Component>> fixedUpdates_;
    std::vector<Handle<Component>> updates_;
    std::vector<Handle<Component>> lateUpdates_;
    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<Sentence> sentences_;
    std::vector<Handle<Node>> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
};

} // namespace spellbough
