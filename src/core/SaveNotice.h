#pragma once

#include "engine/platform/Store.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace spellbough {

/// Tells the player while progress is not being kept: a small notice that lets play go on. It comes when a write first
/// fails, stays as long as anything waits to be written, and goes at once when the store has written it all. After a
/// few seconds, or at once where the card finds no place that covers no control, it shrinks to a badge that says so in
/// two words and covers none. Only the controls that a press can reach count, and it looks for them only when they may
/// have changed, and again while they move.
class SaveNotice final : public Component {
public:
    static constexpr float shownSeconds = 5;
    static constexpr const char* headline = "Your progress is not being saved";
    static constexpr const char* badgeText = "Not saved";
    /// Why not, in words.
    static std::string reasonFor(Store::Refusal refusal);

    Handle<Node> notice;
    /// The card with the headline and the reason, and the badge that stands for it.
    Handle<Node> card;
    Handle<Node> badge;
    Handle<Text> reason;
    bool isShown() const { return shown; }
    bool isBadge() const { return shown && shrunk; }

private:
    void onStart() override;
    void onLateUpdate(float) override;
    void show(Store::Refusal refusal);
    void shrink();
    /// Finds the controls that a press reaches now, and moves out of their way.
    void look();
    /// The screen rectangles of the words now shown, its own aside.
    void findTexts();
    bool coversAControl(const Node& node) const;
    bool coversAText(const Node& node) const;
    /// Tells whether it found a place where the card covers no control.
    bool placeCard();
    void placeBadge();
    void hide();

    Vec2 restPosition{};
    Store::Refusal seen = Store::Refusal::none;
    float secondsLeft = 0;
    bool shown = false;
    bool shrunk = false;
    /// The screen rectangles of the controls found at the last look, and at the one before.
    std::vector<Rect> controls;
    std::vector<Rect> controlsBefore;
    std::vector<Rect> texts;
    DrawOrder drawn;
    std::uint64_t changesSeen = 0;
    /// Until the next look; below zero while the controls stand still.
    float secondsToLook = -1;
};

} // namespace spellbough
