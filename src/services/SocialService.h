#pragma once

#include <functional>

namespace spellbough {

/// The social network's library. The game only starts it.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool isInitialized() const = 0;
    virtual void initialize(std::function<void()> onComplete, std::function<void(bool gameShown)> onHide) = 0;
    virtual void activateApp() = 0;
};

} // namespace spellbough
