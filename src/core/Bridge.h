#pragma once

#include "engine/scene/Component.h"
#include "services/Services.h"

namespace spellbough {

/// The one way from the screens to the outside services: advertisements, analytics and links.
class Bridge final : public Component {
public:
    static inline Handle<Bridge> instance;

    explicit Bridge(Services services) : services(std::move(services)) {}

    const Settings& settings() const { return services.settings; }
    WebClient& offlineDefinitions() const { return services.offlineDefinitions; }

    /// Shows a rewarded video if one is loaded. Once it has been watched to its end, `e` is called on the frame loop.
    void ShowReward(std::function<void()> e);
    /// The same, for a reward that captures `owner` and must not be called once that is gone.
    void ShowReward(Component& owner, std::function<void()> e);
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();

    void btnProxy(); ///< The privacy policy.
    void btnMoreGame();
    void btnFacebook(); ///< The maker's social page.
    void btnRate();
    void btnIntageram(); ///< The maker's photo page.

    /// No service needs to know of this switch.
    void TurnNotification(bool) {}

    void LeveLoaded(int level);
    void Hint5CellPressed() { services.analytics.logEvent("Hint_5Cell"); }
    void HintSelectCellPressed() { services.analytics.logEvent("Hint_SelectCell"); }
    void HintRandomCellPressed() { services.analytics.logEvent("Hint_RandomCell"); }
    void DailyReward() { services.analytics.logEvent("DailyReward_Rewarded"); }
    void CoinIngameReward() { services.analytics.logEvent("CoinIngame_Rewarded"); }
    void X4CoinReward() { services.analytics.logEvent("X4Coin_Rewarded"); }
    void RegrowTreeReward() { services.analytics.logEvent("RegrowTree_Rewarded"); }

private:
    void onCreate() override;
    void open(const char* name, const std::string& address) const;

    Services services;
};

} // namespace spellbough
