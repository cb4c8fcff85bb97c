/*
 * Gives its picture to the first BlurScreenController found, or logs an error if there is none,
 * and removes itself in either case.
 */
#include "toolkit/BlurScreenRegister.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "toolkit/BlurScreenController.h"

namespace spellbough {

void BlurScreenRegister::onStart() {
    const auto controllers = engine().findAll<BlurScreenController>();
    if (controllers.empty()) {
        log::error("{} has a blurred picture, but the scene has no BlurScreenController", node().name);
    } else {
        controllers.front()->setSprite(image);
    }
    destroy();
}

} // namespace spellbough
