#pragma once

#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/LongLived.h"
#include "core/RecordJson.h"
#include "core/SoundController.h"
#include "core/StStorageLocal.h"
#include "services/StandInServices.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace spellbough {

/// A first run that has passed the loading screen: the real resources, an empty store, and the long-lived objects over
/// the stand-in services. For tests that link with core.
class CoreTest : public EngineTest {
protected:
    explicit CoreTest(Settings settings = Settings::shipped())
        : standIns(std::move(settings), dataFolder.path(), world.clock(), world.web()) {
        standIns.browser = [this](const std::string& address) { openedLinks.push_back(address); };
        standIns.definitions.lockstep = true;
        standIns.runUnder(world.persistentRoot());
        addLongLivedObjects(root, standIns.services());
        step(2);
    }

    /// Makes a new GameManager from what is stored, as the next run would.
    void reloadRecords() {
        GameManager::instance->node().destroy();
        step();
        world.root().addChild("GameManager").add<GameManager>();
    }

    /// Watches the advertisement on screen to its end and closes it.
    void watchAd() {
        ASSERT_TRUE(standIns.ads.card()) << "no advertisement is showing";
        run(HouseAds::rewardedSeconds + 0.1f);
        standIns.ads.closeCard();
        step(2);
    }

    /// A record as it is in the store.
    template <class Record>
    static Record stored(const char* key) {
        return recordFromJson<Record>(StStorageLocal::GetString(key).value());
    }

    TempFolder dataFolder;
    StandInServices standIns;
    std::vector<std::string> openedLinks;
};

} // namespace spellbough
