#pragma once

#include "engine/platform/Store.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// Tells the player while progress is not being kept: a small notice that lets play go on. It comes when a write first
/// fails and again with each change of scene while writes still fail, stays a few seconds, and goes at once when a
/// write succeeds, which has then also saved everything that was waiting.
class SaveNotice final : public Component {
public:
    static constexpr float shownSeconds = 5;
    static constexpr const char* headline = "Your progress is not being saved";
    /// Why not, in words.
    static std::string reasonFor(Store::Refusal refusal);

    Handle<Node> notice;
    Handle<Text> reason;
    bool isShown() const { return shown; }

private:
    void onStart() override;
    void onLateUpdate(float) override;
    void show(Store::Refusal refusal);
    void hide();

    Vec2 restPosition{};
    Store::Refusal seen = Store::Refusal::none;
    std::string scene;
    float secondsLeft = 0;
    bool shown = false;
};

} // namespace spellbough
