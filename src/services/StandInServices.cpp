/*
 * Owns the local services, bundles them for the game and drives the ones that need regular calls.
 * A component under the given parent updates ads, remote configuration and definitions, and a hook
 * on the ads stops game time and limits input while one shows. The link opener and that component
 * both refer back to this object, so it must outlive them.
 */
#include "services/StandInServices.h"

#include "engine/Engine.h"

namespace spellbough {
namespace {

class ServiceRunner final : public Component {
public:
    explicit ServiceRunner(StandInServices& standIns) : standIns(standIns) {}

    void onUpdate(float) override {
        // Real time, since an advertisement's pause sets the time scale to 0.
        standIns.ads.update(engine().time.realDelta);
        standIns.remoteConfig.update();
        standIns.definitions.poll();
    }

private:
    StandInServices& standIns;
};

} // namespace

StandInServices::StandInServices(Settings chosen, const std::filesystem::path& dataFolder, const Clock& clock,
                                 WebClient& web)
    : settings(std::move(chosen)), ads(settings.ads.enabled), analytics(dataFolder / "analytics.jsonl", clock),
      remoteConfig(web, settings.remoteConfigAddress) {}

Services StandInServices::services() {
    // Reads the member at each call, so a browser replaced later still takes effect.
    const auto open = [this](const std::string& address) { browser(address); };
    return {settings, ads, analytics, remoteConfig, messaging, social, definitions, open};
}

void StandInServices::runUnder(Node& parent) {
    parent.addChild("Services").add<ServiceRunner>(*this);
    ads.onPause = [scaleBefore = 1.f](bool paused) mutable {
        Engine& game = engine();
        // A scale of 0.5 is stored here and comes back on resuming, provided that the scale is
        // still 0 by then.
        if (paused) scaleBefore = std::exchange(game.time.scale, 0.f);
        // A scene that arrived behind the card and set time going must not get the last scene's pause back.
        if (!paused && game.time.scale == 0) game.time.scale = scaleBefore;
        game.input.interfaceOnly = paused;
        game.setApplicationPaused(paused);
    };
}

} // namespace spellbough
