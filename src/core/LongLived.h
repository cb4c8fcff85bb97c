#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

struct Services;

/// Adds the objects that last for the whole run: GameManager, SoundController, ShowAds, Bridge and ServiceControl.
void addLongLivedObjects(Node& root, const Services& services);

/// Makes `self` the one `instance` and keeps its node across scenes. A second copy destroys its node and gets false.
template <class T>
bool becomeLongLived(T& self, Handle<T>& instance) {
    if (instance && instance.get() != &self) {
        self.setEnabled(false);
        self.node().destroy();
        return false;
    }
    instance = self;
    self.node().keepAcrossScenes();
    return true;
}

} // namespace spellbough
