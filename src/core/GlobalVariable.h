#pragma once

#include <atomic>
#include <string>

namespace spellbough {

/// The advertising settings of the running game.
struct GlobalVariable {
    static constexpr float defaultAdInterval = 30;

    static inline std::string banneradunit;
    static inline std::string interadunit;
    static inline std::string rewardedvideo;
    /// The least time between two interstitial attempts, in seconds. Remote configuration sets it from its own thread.
    static inline std::atomic<float> timerad = defaultAdInterval;
};

} // namespace spellbough
