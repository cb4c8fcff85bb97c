#pragma once

#include "services/AdService.h"

#include <optional>
#include <vector>

namespace spellbough {

/// The built-in advertisements, which advertise nothing but tips about the game. This is their state and timing; a view
/// draws them, calls update and passes on the close button. Switched off, nothing ever loads.
class HouseAds final : public AdService {
public:
    static constexpr float rewardedSeconds = 5;

    explicit HouseAds(bool enabled) : enabled(enabled) {}

    // There is no network behind these advertisements, so consent and identifiers go no further than the debug log.
    void declareConsent(int network, const std::string& term, const std::string& value) override;
    void initializeNetwork(int) override {}
    void initialize(const std::string&) override {}
    void setPauseDuringAds(bool pause) override { pausesGame = pause; }
    std::shared_ptr<Ad> create(AdKind kind, const std::string& unit, AdEvents events) override;

    /// Completes loads and runs the countdown, in real time.
    void update(float seconds);
    /// Closes the full-screen card. A rewarded one that has not run out pays nothing.
    void closeCard();

    bool isBannerShown() const;
    /// The full-screen card that is showing, if any.
    std::optional<AdKind> card() const;
    /// Of a rewarded card's countdown.
    float secondsLeft() const { return countdown; }

    /// Called with true when a card opens and with false when it closes.
    std::function<void(bool paused)> onPause;

private:
    class Slot;
    bool open(std::shared_ptr<Slot> slot);
    void finishLoads();
    void pauseGame(bool paused) const;

    bool enabled;
    bool pausesGame = false;
    std::vector<std::weak_ptr<Slot>> loading;
    std::weak_ptr<Slot> banner;    ///< While it is shown.
    std::shared_ptr<Slot> showing; ///< Kept until closed, even if the game has dropped it.
    float countdown = 0;
};

} // namespace spellbough
