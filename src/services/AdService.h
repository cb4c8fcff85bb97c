#pragma once

#include <functional>
#include <memory>
#include <string>

namespace spellbough {

/// What an advertisement reports. Any of these may be left empty, and any may be called on any thread.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void()> leavingApplication;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

/// One place for an advertisement. A full-screen one shows once for each load; only a banner can be hidden.
class Ad {
public:
    virtual ~Ad() = default;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// The banner is of the standard size, at the bottom of the screen.
enum class AdKind { Banner, Interstitial, Rewarded };

/// The advertising service, which mediates between four networks. It is called from the frame loop only.
class AdService {
public:
    virtual ~AdService() = default;

    /// Tells a network, numbered from 0, about the player's consent in that network's own terms.
    virtual void declareConsent(int network, const std::string& term, const std::string& value) = 0;
    virtual void initializeNetwork(int network) = 0;
    virtual void setPauseDuringAds(bool pause) = 0;
    virtual void initialize(const std::string& appId) = 0;

    virtual std::shared_ptr<Ad> create(AdKind kind, const std::string& unit, AdEvents events) = 0;
};

} // namespace spellbough
