/*
 * Plays keyframed clips on a node and its descendants. Starting a state swaps the clip, lets
 * bind() match its tracks to channels, and has pose() write the first values at once; each update
 * then moves the time on, poses again and raises the events passed. A channel remembers the rest
 * value of one property of one node and outlives the clip that created it, so that later clips can
 * return the property to rest. Hooks and listeners may start another state at almost any step, so
 * take_ counts the starts and running code stops once it has changed.
 */
#include "engine/anim/Animator.h"

#include "engine/Engine.h"

#include <fmt/core.h>
#include <stdexcept>

namespace spellbough {
namespace {

using Property = Clip::Property;

float read(const Node& node, Property property) {
    switch (property) {
    case Property::X: return node.anchoredPosition().x;
    case Property::Y: return node.anchoredPosition().y;
    case Property::Rotation: return node.rotation();
    case Property::ScaleX: return node.scale().x;
    case Property::ScaleY: return node.scale().y;
    case Property::Alpha: return node.alpha;
    case Property::Active: break;
    }
    return node.active() ? 1 : 0;
}

void write(Node& node, Property property, float value) {
    switch (property) {
    case Property::X: node.setAnchoredPosition({value, node.anchoredPosition().y}); break;
    case Property::Y: node.setAnchoredPosition({node.anchoredPosition().x, value}); break;
    case Property::Rotation: node.setRotation(value); break;
    case Property::ScaleX: node.setScale({value, node.scale().y}); break;
    case Property::ScaleY: node.setScale({node.scale().x, value}); break;
    case Property::Alpha: node.alpha = value; break;
    case Property::Active: node.setActive(value > 0.5f); break;
    }
}

// Properties that are on or off take the new state's value at once, with no blending.
bool isStep(Property property) {
    return property == Property::Active;
}

// For these a curve is added to the rest value: with x at rest at 100, a key of 5 puts the node at
// 105. The others take the curve's value as it is.
bool isOffset(Property property) {
    return property == Property::X || property == Property::Y || property == Property::Rotation;
}

} // namespace

Animator& Animator::add(std::string state, Clip clip) {
    return add(std::move(state), std::make_shared<const Clip>(std::move(clip)));
}

Animator& Animator::add(std::string state, std::shared_ptr<const Clip> clip) {
    clips_.insert_or_assign(std::move(state), std::move(clip));
    return *this;
}

Animator& Animator::when(std::string parameter, int value, std::string state) {
    rules_.push_back({std::move(parameter), value, std::move(state)});
    return *this;
}

const std::shared_ptr<const Clip>& Animator::clipOf(std::string_view state) const {
    const auto found = clips_.find(state);
    if (found == clips_.end()) throw std::logic_error(fmt::format("\"{}\" has no clip \"{}\"", node().name, state));
    return found->second;
}

void Animator::play(std::string_view state) {
    play(state, clipOf(state)->loops);
}

void Animator::play(std::string_view state, bool loop) {
    // Holding the old clip keeps `state` valid when it is that clip's own `next`.
    const auto previous = std::exchange(clip_, clipOf(state));
    state_ = state;
    time_ = 0;
    // With no clip before it there is no pose to blend from, and the state shows at full strength.
    blendLeft_ = previous && isRunning() ? blend : 0;
    looping_ = loop;
    playing_ = fresh_ = true;
    ++take_;
    // Must come before pose(), which would overwrite the values that bind() records as the start
    // of the blend.
    bind();
    pose();
    if (!onPlay.empty()) onPlay.emit(state_);
}

void Animator::reset() {
    parameters_.clear();
    clip_.reset();
    state_.clear();
    playing_ = fresh_ = false;
    blendLeft_ = 0;
    ++take_;
    // With no clip set, bind() leaves the channels without a curve, and as no blend is left pose()
    // puts them straight back to rest.
    bind();
    pose();
    if (!defaultState.empty()) play(defaultState);
}

void Animator::setInt(std::string_view parameter, int value) {
    // An unset parameter counts as 0, so setting it to 0 first thing starts no state.
    if (getInt(parameter) == value) return;
    parameters_.insert_or_assign(std::string(parameter), value);
    for (const Rule& rule : rules_) {
        if (rule.parameter == parameter && rule.value == value) play(rule.state);
    }
}

int Animator::getInt(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

bool Animator::setAttachment(std::string_view slot, std::string_view attachment) {
    const Node* holder = node().findDescendant(slot);
    if (!holder) return false;
    bool found = false;
    // Uses |= so that the loop runs on after a match and the remaining children are hidden too.
    for (Node* each : holder->children()) found |= each->setActive(each->name == attachment).active();
    return found;
}

void Animator::onEnable() {
    // fresh_ is still set when a state was started but has had no update yet; that state is kept
    // in place of the default.
    if (!fresh_ && !defaultState.empty()) play(defaultState);
}

// Points each channel at the current clip's curve for it. Those left without one go back to rest and then let go.
void Animator::bind() {
    std::erase_if(channels_, [](const Channel& channel) { return !channel.node; });
    for (Channel& channel : channels_) channel.curve = nullptr;
    if (clip_) {
        for (const Clip::Track& track : clip_->tracks) {
            Node& target = node().at(track.path);
            auto channel = std::ranges::find_if(channels_, [&](const Channel& each) {
                return each.node.get() == &target && each.property == track.property;
            });
            if (channel == channels_.end()) {
                // The rest value is read only when the channel is made. Reading it again for a
                // later clip would take a half-animated value for the rest pose, and offsets would
                // pile up.
                channel = channels_.insert(channel, {target, track.property, read(target, track.property)});
            }
            // Points into the clip's own tracks, which stay alive because clip_ shares ownership
            // of them.
            channel->curve = &track.curve;
            channel->settled = false;
        }
    }
    for (Channel& channel : channels_) channel.blendFrom = read(*channel.node, channel.property);
}

void Animator::pose() {
    // The share of the old pose falls from 1 to 0: with a blend of 0.2 and 0.1 left it is a half.
    const float oldShare = blendLeft_ > 0 ? eased(Ease::InOutSine, blendLeft_ / blend) : 0;
    // Activating a node runs hooks, and one of them may start another state here.
    for (unsigned i = 0, take = take_; i < channels_.size() && take == take_; ++i) {
        Channel& channel = channels_[i];
        if (channel.settled || !channel.node) continue;
        float value = channel.rest;
        if (channel.curve) value = channel.curve->evaluate(time_) + (isOffset(channel.property) ? channel.rest : 0);
        if (!isStep(channel.property)) value = glm::mix(value, channel.blendFrom, oldShare);
        // Once at rest with no blend left, this is the channel's last write, and the property is
        // free for other code to change. It is set before write(), whose hooks may start a state
        // and grow channels_, leaving the reference dangling.
        channel.settled = !channel.curve && oldShare == 0;
        write(*channel.node, channel.property, value);
    }
}

/// False when a listener started another state.
bool Animator::raiseEvents(float from, float to) {
    const unsigned take = take_;
    // Holds the clip so that its event list survives a listener that starts another state.
    const auto clip = clip_;
    for (const Clip::Event& event : clip->events) {
        if (event.time > from && event.time <= to) onEvent.emit(event.name);
        if (take != take_) return false;
    }
    return true;
}

void Animator::onUpdate(float dt) {
    // A finished clip still needs updates while its blend runs out.
    if (!playing_ && blendLeft_ <= 0) return;
    const float passed = (realTime ? engine().time.realDelta : dt) * speed;
    blendLeft_ -= passed;
    if (!playing_) return pose();

    const unsigned take = take_;
    // The range leaves out its lower end, so the first update begins at -1 to catch events at time
    // 0.
    const float before = std::exchange(fresh_, false) ? -1 : time_;
    time_ += passed;
    pose();
    if (take != take_ || !raiseEvents(before, time_) || time_ < clip_->duration) return;

    playing_ = looping_;
    // Keeps the overshoot so the loop does not drift: a clip of 1 second at time 1.05 goes on from
    // 0.05.
    if (looping_) time_ = clip_->duration > 0 ? std::fmod(time_, clip_->duration) : 0;
    // Passes a copy, because a listener that starts another state changes state_.
    if (!onComplete.empty()) onComplete.emit(std::string(state_));
    if (take != take_) return;
    if (looping_) {
        pose();
        // Raises the events at the start of the new pass, those at time 0 included.
        raiseEvents(-1, time_);
    } else if (!clip_->next.empty()) {
        play(clip_->next);
    }
}

} // namespace spellbough
