#include "core/LongLived.h"

#include "core/Bridge.h"
#include "core/GameManager.h"
#include "core/ServiceControl.h"
#include "core/ShowAds.h"
#include "core/SoundController.h"
#include "core/TRcrossinstall.h"

namespace spellbough {

void addLongLivedObjects(Node& root, const Services& services) {
    // Sound comes first so that a missing clip stops the game before anything is stored.
    root.addChild("SoundController").add<SoundController>();
    root.addChild("GameManager").add<GameManager>();
    root.addChild("ShowAds").add<ShowAds>(services);
    root.addChild("Bridge").add<Bridge>(services).node().add<TRcrossinstall>();
    root.addChild("ServiceControl").add<ServiceControl>(services);
}

} // namespace spellbough
