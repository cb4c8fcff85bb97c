#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/HouseAds.h"

namespace spellbough {

/// Draws the house advertisements over every scene: the banner along the bottom and the full-screen card.
class HouseAdView final : public Component {
public:
    static void addTo(Node& parent, HouseAds& ads);

    explicit HouseAdView(HouseAds& ads);
    void onLateUpdate(float) override;

private:
    struct Tip {
        std::string icon, title, brief, text;
    };

    void onCreate() override;
    void updateBanner();
    void buildCard(AdKind kind);
    void buildTip(Node& parent, const Tip& tip, float lift);
    void updateCountdown();
    void closeAd();
    Sequence dismissCard(Handle<Node> closing);

    HouseAds& ads;
    std::vector<Tip> tips;
    size_t bannerTips = 0; ///< How many each has shown.
    size_t cardTips = 0;
    float bannerTipAge = 0;

    Handle<Node> banner, card;
    Handle<Image> bannerIcon, countdownFill;
    Handle<Text> bannerText, countdownText;
    Handle<Button> finishButton;
};

} // namespace spellbough
