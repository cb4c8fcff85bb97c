/*
 * Runs the built-in advertisements as a small state machine stepped by `update`. Loading only
 * queues a slot, and the next update reports the outcome. A shown banner is held weakly, whereas a
 * full-screen card is owned until `closeCard`, and only one can be open at a time.
 */
#include "services/HouseAds.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <utility>

namespace spellbough {
namespace {

template <class Event, class... Args>
void report(const Event& event, Args... args) {
    if (event) event(args...);
}

} // namespace

class HouseAds::Slot final : public Ad, public std::enable_shared_from_this<Slot> {
public:
    Slot(HouseAds& house, AdKind kind, AdEvents events) : house(house), kind(kind), events(std::move(events)) {}

    void load() override { house.loading.push_back(weak_from_this()); }
    bool isLoaded() const override { return loaded; }

    void show() override {
        if (!loaded) return;
        // A banner stays loaded and can be shown again. A full-screen card uses up its load only
        // if it opens; refused because another is up, it can be shown later.
        if (kind == AdKind::Banner)
            house.banner = weak_from_this();
        else if (house.open(shared_from_this()))
            loaded = false;
    }

    void hide() override {
        if (kind == AdKind::Banner) house.banner.reset();
    }

    HouseAds& house;
    AdKind kind;
    AdEvents events;
    bool loaded = false;
};

void HouseAds::declareConsent(int network, const std::string& term, const std::string& value) {
    log::debug("Consent for advertising network {}: {} = {}", network + 1, term, value);
}

std::shared_ptr<Ad> HouseAds::create(AdKind kind, const std::string&, AdEvents events) {
    return std::make_shared<Slot>(*this, kind, std::move(events));
}

void HouseAds::update(float seconds) {
    finishLoads();
    if (countdown <= 0) return;
    countdown = std::max(0.f, countdown - seconds);
    // Reported once, since later updates return early at zero. `showing` is set here because
    // `closeCard` clears it and the countdown together.
    if (countdown <= 0) report(showing->events.rewarded);
}

void HouseAds::finishLoads() {
    // The queue is emptied before any callback runs. A callback that calls `load` again therefore
    // joins the next update instead of disturbing this loop.
    for (const auto& weak : std::exchange(loading, {})) {
        const auto slot = weak.lock();
        if (!slot) continue;
        // Set before the report, so the `loaded` callback can call `show` at once.
        slot->loaded = enabled;
        if (enabled)
            report(slot->events.loaded);
        else
            report(slot->events.failedToLoad, "Advertisements are switched off");
    }
}

bool HouseAds::open(std::shared_ptr<Slot> slot) {
    if (showing) return false;
    showing = slot;
    report(slot->events.opening);
    pauseGame(true);
    if (slot->kind == AdKind::Rewarded) {
        countdown = rewardedSeconds;
        report(slot->events.started);
    }
    return true;
}

void HouseAds::closeCard() {
    // Clearing `showing` first makes a second close harmless and lets the `closed` callback open
    // another card. The local pointer keeps the slot alive until its callback has returned.
    const auto slot = std::exchange(showing, nullptr);
    if (!slot) return;
    countdown = 0;
    pauseGame(false);
    report(slot->events.closed);
}

void HouseAds::pauseGame(bool paused) const {
    if (pausesGame) report(onPause, paused);
}

bool HouseAds::isBannerShown() const {
    return !banner.expired();
}

std::optional<AdKind> HouseAds::card() const {
    return showing ? std::optional(showing->kind) : std::nullopt;
}

} // namespace spellbough
