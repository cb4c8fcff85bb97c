#pragma once

#include "services/SocialService.h"

namespace spellbough {

/// A social service with no network behind it.
class LocalSocialService final : public SocialService {
public:
    bool isInitialized() const override { return initialized; }
    void initialize(std::function<void()> onComplete, std::function<void(bool)>) override {
        initialized = true;
        onComplete();
    }
    void activateApp() override {}

private:
    bool initialized = false;
};

} // namespace spellbough
