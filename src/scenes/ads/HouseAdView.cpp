/*
 * Mirrors the state of the HouseAds service onto the screen. Each late update compares what the
 * service wants shown with the nodes that exist, and builds, refreshes or dismisses them to match.
 * The buttons change no nodes themselves: they close the card in the service, and a later update
 * notices that it has gone and fades it out. Banner and card draw on the same list of tips, each
 * with its own counter.
 */
#include "scenes/ads/HouseAdView.h"

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Json.h"
#include "engine/ui/Canvas.h"
#include "scenes/widgets/Widgets.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

using namespace widgets;

constexpr int aboveEverything = 30'000;
constexpr float bannerTipSeconds = 20;
constexpr Color bannerColor = Color::hex(0x18203a);
constexpr Color bannerInk = Color::hex(0xc3cbe8);
constexpr float cardOpeningSeconds = 0.2f;
constexpr float cardClosingSeconds = 0.2f;
constexpr float closedCardScale = 0.9f;

} // namespace

// The view keeps a reference to `ads`, so the service has to outlive the node made here.
void HouseAdView::addTo(Node& parent, HouseAds& ads) {
    Canvas::addTo(parent, "HouseAds", aboveEverything, Canvas::Mode::Overlay).add<HouseAdView>(ads);
}

HouseAdView::HouseAdView(HouseAds& ads) : ads(ads) {
    const JsonReader file = JsonReader::load("tips.json");
    for (const JsonReader& tip : file.items())
        tips.push_back({tip["icon"].text(), tip["title"].text(), tip["short"].text(), tip["text"].text()});
    // At least one tip is a precondition for the rest: onCreate takes tips.front(), and both
    // counters are reduced modulo tips.size().
    if (tips.empty()) file.fail("must hold at least one tip");
    // Cards start halfway down the list so that they don't repeat what the banner is showing. With
    // 10 tips the banner begins at tip 0 and the cards at tip 5.
    cardTips = tips.size() / 2;
}

void HouseAdView::onCreate() {
    banner = node().addChild("banner").setAnchors(anchor::bottomLeft, anchor::bottomRight);
    banner->setOffsets({-4, -4}, {4, bannerHeight});
    banner->add<Image>(bannerColor);
    banner->add<PointerTarget>();
    Node& badge = disc(*banner, "badge", {-450, 0}, {80, 80}, palette::white.withAlpha(0.1f)).node();
    bannerIcon = icon(badge, tips.front().icon, {0, 0}, 48, palette::gold);
    bannerText = label(*banner, {}, {55, 0}, 36, bannerInk, 880).aligned(anchor::left);
    banner->setActive(false);
}

// Building comes before the countdown refresh, so a new rewarded card has its text, bar and
// disabled button set within the same update that creates it.
void HouseAdView::onLateUpdate(float) {
    updateBanner();
    if (const auto kind = ads.card(); kind && !card) buildCard(*kind);
    if (!ads.card() && card) {
        // The card fades out as it stood when it was closed: a countdown cut short says how far it went.
        countdownFill = nullptr;
        countdownText = nullptr;
        finishButton = nullptr;
        // The exchange empties `card` before the fade begins. The next update therefore doesn't
        // dismiss it a second time, and a new card can be built while the old one is still fading.
        start(dismissCard(std::exchange(card, nullptr)));
    }
    // This handle doubles as the sign of a rewarded card, since buildCard fills it for no other
    // kind.
    if (countdownFill) updateCountdown();
}

void HouseAdView::updateBanner() {
    if (banner->active() != ads.isBannerShown()) banner->setActive(ads.isBannerShown());
    if (!banner->active()) return;
    // Hidden time doesn't count, because the return above comes first: a banner hidden 15 s into a
    // tip shows it for 5 s more when it comes back.
    bannerTipAge += engine().time.realDelta;
    // The test on `bannerTips` lets the first tip appear at once instead of after a full interval.
    if (bannerTips > 0 && bannerTipAge < bannerTipSeconds) return;
    bannerTipAge = 0;
    const Tip& tip = tips[bannerTips++ % tips.size()];
    bannerIcon->art = "icon/" + tip.icon;
    bannerText->text = tip.brief;
    bannerText->node().alpha = 0;
    tween::fade(bannerText->node(), 1, 0.5f).realTime();
}

void HouseAdView::buildCard(AdKind kind) {
    const bool rewarded = kind == AdKind::Rewarded;
    // A rewarded sheet is 120 taller to make room for the countdown. Its tip is lifted by half of
    // that, 60, and so keeps its distance from the top edge.
    const auto [root, sheet] = popup(node(), "DID YOU KNOW?", {860, rewarded ? 1180 : 1060}, palette::sky);
    card = root;
    buildTip(sheet, tips[cardTips++ % tips.size()], rewarded ? 60 : 0);
    closeButton(sheet, "closeAd").onClick(*this, &HouseAdView::closeAd);

    // Measured from the centre of the sheet, this is 130 above its bottom edge: y is -460 on a
    // sheet 1180 high and -400 on one 1060 high.
    const Vec2 buttonPosition{0, 130 - sheet.size().y / 2};
    finishButton = wideButton(sheet, "finishAd", rewarded ? "COLLECT" : "CONTINUE", buttonPosition, palette::leaf)
                       .onClick(*this, &HouseAdView::closeAd);
    if (rewarded) {
        countdownText = label(sheet, {}, {0, -262}, 40, palette::slate, 720);
        countdownFill = progressBar(sheet, "countdown", {0, -326}, {620, 30}, palette::gold, palette::sand).fill;
    }
    // The game is paused, so this runs in real time. It leaves the buttons where they are, to be pressed as soon as
    // the card is in.
    root.alpha = 0;
    tween::fade(root, 1, cardOpeningSeconds).realTime();
    takePressesOnceIn(sheet, cardOpeningSeconds, MotionTime::Real);
}

void HouseAdView::buildTip(Node& parent, const Tip& tip, float lift) {
    Node& emblem = parent.addChild("emblem", {0, lift + 235});
    disc(emblem, "halo", {0, 0}, {310, 310}, palette::sky.withAlpha(0.14f));
    disc(emblem, "disc", {0, 0}, {240, 240}, palette::sky);
    icon(emblem, tip.icon, {0, 0}, 140, palette::white);
    tween::scale(emblem, 1.06f, 0.9f).ease(Ease::InOutSine).loop(Tween::Loop::PingPong).realTime();
    label(parent, tip.title, {0, lift + 5}, 64, palette::ink, 740);
    paragraph(parent, tip.text, {0, lift - 160}, {720, 220}, 42, palette::slate);
}

void HouseAdView::updateCountdown() {
    // Rounding up keeps the text and the button in step: 0.2 s left still reads 1 and leaves the
    // button disabled, and 0 is reached when the time has run out.
    const int left = static_cast<int>(std::ceil(ads.secondsLeft()));
    countdownFill->fillAmount = 1 - ads.secondsLeft() / HouseAds::rewardedSeconds;
    countdownText->text = left > 0 ? "Your reward in " + std::to_string(left) : "Reward earned!";
    countdownText->color = left > 0 ? palette::ink : palette::leaf;
    finishButton->interactable = left == 0;
}

void HouseAdView::closeAd() {
    ads.closeCard();
}

// The card fades away in real time, for the game may still be paused under it, and keeps a quick second click from
// what lies under it until it has gone.
Sequence HouseAdView::dismissCard(Handle<Node> closing) {
    closePopup(*closing, cardClosingSeconds, closedCardScale, Ease::InQuad, MotionTime::Real);
    co_await realSeconds(cardClosingSeconds);
    // The node may have been destroyed during the wait, for instance along with its parent, so the
    // handle is tested before it is used.
    if (closing) closing->setActive(false).destroy();
}

} // namespace spellbough
