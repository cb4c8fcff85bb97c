/*
 * Keeps the scene's winds and lights in four separate lists of handles, which components join and
 * leave through the add and remove methods. Tree code reads them through fields(), which hands out
 * views of the lists and not copies. Joining a list twice leaves one entry, and leaving a list
 * that lacks the member changes nothing.
 */
#include "tree/fields/TotalLightController.h"

namespace spellbough {

namespace {

template <class Field>
void enrol(std::vector<Handle<Field>>& registry, Field& member) {
    // A second entry would make the sums over this list count the member twice.
    if (std::ranges::find(registry, Handle<Field>(member)) == registry.end()) registry.emplace_back(member);
}

template <class Field>
void strike(std::vector<Handle<Field>>& registry, Field& member) {
    std::erase(registry, Handle<Field>(member));
}

} // namespace

TreeFields TotalLightController::fields() {
    // Without a controller the caller gets empty views, so its sums come to zero.
    if (!instance) return {};
    return {instance->getWinds(), instance->getGrowLights(), instance->getTileLights(), instance->getLightAbsorbable()};
}

void TotalLightController::addWind(TreeWind& wind) {
    enrol(winds, wind);
}

void TotalLightController::addGrowLight(TreeLight& light) {
    enrol(growLights, light);
}

void TotalLightController::addTileLight(TreeLight& light) {
    enrol(tileLights, light);
}

void TotalLightController::addAbsorbLight(TreeLight& light) {
    enrol(lightAbsorbable, light);
}

void TotalLightController::removeWind(TreeWind& wind) {
    strike(winds, wind);
}

void TotalLightController::removeGrowLight(TreeLight& light) {
    strike(growLights, light);
}

void TotalLightController::removeTileLight(TreeLight& light) {
    strike(tileLights, light);
}

void TotalLightController::removeAbsorbLight(TreeLight& light) {
    strike(lightAbsorbable, light);
}

} // namespace spellbough
