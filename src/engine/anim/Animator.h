#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"

#include <map>

namespace spellbough {

/// Plays named clips on a node, one at a time. It serves state machines and skeletons alike: a bone is a child node,
/// a slot is a node whose children are its attachments.
/// A finished clip holds its last pose. Starting another returns whatever that one does not animate to its rest pose,
/// so each clip describes a state whole.
class Animator : public Component {
public:
    Animator& add(std::string state, Clip clip);
    /// For a clip that many animators share.
    Animator& add(std::string state, std::shared_ptr<const Clip> clip);
    /// Plays `state` whenever `parameter` changes to `value` (1 or 0 for a boolean).
    Animator& when(std::string parameter, int value, std::string state);

    /// Starts a state from its beginning and shows its first pose at once. Throws for a state that has no clip.
    /// On an inactive node the state waits for the activation.
    void play(std::string_view state);
    void play(std::string_view state, bool loop);
    /// Back to the rest pose and the default state, with the parameters cleared.
    void reset();
    bool has(std::string_view state) const { return clips_.contains(state); }
    const std::string& state() const { return state_; }
    bool isFinished() const { return !playing_; }

    void setBool(std::string_view parameter, bool value) { setInt(parameter, value ? 1 : 0); }
    bool getBool(std::string_view parameter) const { return getInt(parameter) != 0; }
    void setInt(std::string_view parameter, int value);
    int getInt(std::string_view parameter) const;

    /// Shows the child `attachment` of the node named `slot` and hides its other children. False when there is none.
    bool setAttachment(std::string_view slot, std::string_view attachment);

    /// Played at each activation unless another state was asked for. Optional.
    std::string defaultState;
    /// Seconds over which a new state takes over from the pose before it.
    float blend = 0;
    float speed = 1;
    bool realTime = false;
    /// With the name of the event.
    Signal<const std::string&> onEvent;
    /// With the name of the state, each time it has played through.
    Signal<const std::string&> onComplete;
    /// With the name of the state, each time it starts.
    Signal<const std::string&> onPlay;

private:
    struct Channel {
        Handle<Node> node;
        Clip::Property property;
        float rest;
        float blendFrom;
        const Curve* curve;
        bool settled;
    };
    struct Rule {
        std::string parameter;
        int value;
        std::string state;
    };

    void onEnable() override;
    void onUpdate(float dt) override;
    const std::shared_ptr<const Clip>& clipOf(std::string_view state) const;
    void bind();
    void pose();
    bool raiseEvents(float from, float to);

    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;
    std::map<std::string, int, std::less<>> parameters_;
    std::vector<Rule> rules_;
    std::vector<Channel> channels_;
    std::shared_ptr<const Clip> clip_;
    std::string state_;
    float time_ = 0;
    float blendLeft_ = 0;
    unsigned take_ = 0;
    bool playing_ = false;
    bool looping_ = false;
    bool fresh_ = false;
};

} // namespace spellbough
