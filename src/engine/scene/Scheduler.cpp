/*
 * Takes components from admission through start and updates to destruction, and runs their
 * sequences. Admitted components are refreshed at once or when the outermost wire() ends;
 * runStarts() starts the queued ones that are running and enters them in the update lists their
 * hooks ask for. Destruction is only noted by doom() and carried out in destroyDoomed(). The lists
 * hold handles, which read as null once their object is gone, so entries are checked or swept
 * before use.
 */
#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"

namespace spellbough {

void Scheduler::dropEverything() {
    // Sequences may point into their components, and the scene may rely on what outlives scenes.
    runs_.clear();
    for (Node* top : {&root, &persistentRoot}) {
        while (top->childCount() > 0) top->child(top->childCount() - 1).release();
    }
}

void Scheduler::wire(const std::function<void()>& build) {
    ++wiringDepth_;
    try {
        build();
    } catch (...) {
        // Only the outermost call gives up the batch; a nested failure that is caught inside the
        // outer build leaves it waiting.
        if (--wiringDepth_ == 0) unwired_.clear();
        throw;
    }
    // Nested calls leave their components to the outermost one, so none is refreshed while a build
    // is still under way.
    if (--wiringDepth_ > 0) return;

    // All are marked first, so that one which activates another's node while being created finds it ready.
    const auto wired = std::exchange(unwired_, {});
    for (const auto& component : wired) component->wired_ = true;
    for (const auto& component : wired) component->refresh();
}

void Scheduler::admit(Component& component) {
    if (wiringDepth_ > 0) {
        unwired_.emplace_back(component);
        return;
    }
    component.wired_ = true;
    component.refresh();
}

void Scheduler::queueStart(Component& component) {
    if (!component.started_ && !std::exchange(component.startQueued_, true)) starts_.emplace_back(component);
}

void Scheduler::runStarts() {
    // By index, because a start may queue more.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* component = starts_[i].get();
        if (!component || component->started_) continue;
        // Cleared even if the component isn't running now, so that it can be queued again later.
        component->startQueued_ = false;
        if (!component->running_) continue;
        // Set once, which also keeps the component from entering an update list twice. It stays
        // listed while not running, and update() passes over it.
        component->started_ = true;
        if (component->updateHooks_ & Node::fixedUpdateHook) fixedUpdates_.emplace_back(component);
        if (component->updateHooks_ & Node::updateHook) updates_.emplace_back(component);
        if (component->updateHooks_ & Node::lateUpdateHook) lateUpdates_.emplace_back(component);
        component->onStart();
    }
    starts_.clear();
}

void Scheduler::update(std::vector<Handle<Component>>& list, void (Component::*hook)(float), float dt) {
    std::erase_if(list, [](const auto& component) { return !component; });
    for (const auto& component : list) {
        if (component->running_) ((*component).*hook)(dt);
    }
}

SequenceId Scheduler::start(Component& owner, Sequence sequence, std::string name) {
    // 0 means that nothing was started; real ids begin at 1.
    if (!owner.node().activeInHierarchy() || owner.tornDown_) return 0;
    const SequenceId id = ++lastSequenceId_;
    ++owner.sequenceCount_;
    // The first step runs before start() returns. Each run is allocated separately, so it stays
    // put if that step starts another sequence and runs_ grows.
    advance(*runs_.emplace_back(std::make_unique<Run>(Run{owner, id, std::move(name), std::move(sequence)})));
    return id;
}

void Scheduler::advance(Run& run) {
    if (!run.stopped && run.sequence.advance(run.stopped)) end(run);
}

// Only marks the run: its coroutine may be the very one that is executing.
void Scheduler::end(Run& run) {
    // The exchange makes a second end() harmless to the count, which stop() uses to return early.
    if (!std::exchange(run.stopped, true)) --run.owner->sequenceCount_;
}

void Scheduler::stop(const Component& owner, std::optional<SequenceId> id, std::optional<std::string_view> name) {
    if (owner.sequenceCount_ == 0) return;
    for (const auto& run : runs_) {
        if (run->owner.get() == &owner && (!id || run->id == id) && (!name || run->name == name)) end(*run);
    }
}

bool Scheduler::isPlaying(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        runs_, [&](const auto& run) { return !run->stopped && run->owner.get() == &owner && run->name == name; });
}

void Scheduler::runSequences() {
    // The count is fixed beforehand: sequences started during this pass have already taken their
    // first step and wait for the next pass. Stopped ones are erased only afterwards, so the
    // indices hold.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) advance(*runs_[i]);
    dropStoppedSequences();
}

void Scheduler::dropStoppedSequences() {
    std::erase_if(runs_, [](const auto& run) { return run->stopped; });
}

void Scheduler::doom(Node& node, float delay) {
    if (delay > 0) {
        // Due in game time: a delay of 2 given at 10 falls due at 12.
        sentences_.push_back({node, engine().time.now + delay});
    } else {
        doomedNodes_.emplace_back(node);
    }
}

void Scheduler::destroyDoomed() {
    std::erase_if(sentences_, [this, now = engine().time.now](const Sentence& sentence) {
        // A sentence not yet due is kept unless its node has already gone.
        if (sentence.due > now) return !sentence.node;
        doomedNodes_.push_back(sentence.node);
        return true;
    });

    // By index and again until nothing is left, because a destruction may doom more.
    while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
        for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
            Component* component = doomedComponents_[i].get();
            // Empty when it was doomed twice or went with its node.
            if (!component) continue;
            component->tearDown();
            // The sequences are freed while the component still exists, since they may point into
            // it.
            dropStoppedSequences();
            component->node().detach(*component);
        }
        doomedComponents_.clear();
        for (std::size_t i = 0; i < doomedNodes_.size(); ++i) {
            if (Node* node = doomedNodes_[i].get()) destroyNow(*node);
        }
        doomedNodes_.clear();
    }
}

void Scheduler::destroyNow(Node& node) {
    // Deactivation comes first, then teardown of every component below, then their sequences; the
    // memory is released last.
    node.setActive(false);
    for (Component* component : node.findAll<Component>(Node::Search::All)) component->tearDown();
    dropStoppedSequences();
    node.release();
}

} // namespace spellbough
