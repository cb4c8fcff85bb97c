#include "tree/effects/TreeNutritive.h"

#include "tree/effects/NutritiveController.h"

namespace spellbough {

TreeNutritive::TreeNutritive(const std::vector<Bough*>& boughs, const NutritiveController& source)
    : tree(boughs.front()->tree), mainBoughs(boughs.begin(), boughs.end()), controller(source),
      defaultColor(tree->defaultColor) {
    for (Bough* bough : boughs) addToInfusing(*bough);
}

void TreeNutritive::addToInfusing(Bough& bough) {
    if (bough.timeScale < 0 || std::ranges::count(nutritivingBough, Handle<Bough>(bough)) != 0) return;
    const float length = bough.property.growthParameter.tileHeight * static_cast<float>(bough.tileCount());
    infusings.push_back({length / controller.infusionSpeed, bough});
    nutritivingBough.emplace_back(bough);
    if (std::ranges::none_of(bough.tiles, [](const BoughTile& tile) { return tile.freeze || tile.toxic; })) {
        setNutritiveColor(bough, controller.color, controller.nutritiveStartTime);
    }
}

float TreeNutritive::Update(float deltaTime, float deltaRealTime) {
    for (auto i = std::ssize(infusings) - 1; i >= 0; --i) {
        infusings[i].time -= deltaRealTime;
        if (infusings[i].time > 0) continue;
        if (Bough* bough = infusings[i].bough.get()) spreadFrom(*bough);
        infusings.erase(infusings.begin() + i);
    }

    // A bough's share of the food is the start time, so all get the same, and with a start time of 0 none gets any.
    if (controller.nutritiveStartTime == 0) return 0;
    float gained = 0;
    for (const auto& bough : nutritivingBough) {
        if (!bough || bough->timeScale < 0) continue;
        gained +=
            bough->ForceGrowth(controller.nutritivingScale * deltaTime, TotalLightController::fields().growLights);
    }
    return gained;
}

void TreeNutritive::spreadFrom(Bough& bough) {
    for (Bough* neighbour : bough.nearby()) addToInfusing(*neighbour);
    for (BoughTile& tile : bough.tiles) {
        for (GenerateScionOrder& order : tile.scionOrders) {
            order.onScionStart.connect(*this, [this](Scion& scion) {
                if (nutritiving) addToInfusing(*scion.bough);
            });
        }
    }
}

void TreeNutritive::stopInfusing() {
    nutritiving = false;
    for (const auto& bough : nutritivingBough) {
        if (bough) setNutritiveColor(*bough, defaultColor, controller.nutritiveStopTime);
    }
}

void TreeNutritive::setNutritiveColor(Bough& bough, Color target, float seconds) const {
    for (BoughTile& tile : bough.tiles) {
        // Poison and ice keep their own colours.
        if (tile.tileAlive && (tile.toColor == controller.color || tile.toColor == defaultColor))
            tile.fadeTo(target, seconds);
    }
}

} // namespace spellbough
