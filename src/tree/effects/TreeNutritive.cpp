/*
 * The nutrient spreads by timers, one for each bough it enters. When a timer runs out, the
 * neighbouring boughs are entered, and scions that start there later join too. Meanwhile every
 * entered bough that is not stopped for good is force-grown each update, and the summed gain goes
 * back to the caller, which charges it to the store.
 */
#include "tree/effects/TreeNutritive.h"

#include "tree/effects/NutritiveController.h"

namespace spellbough {

TreeNutritive::TreeNutritive(const std::vector<Bough*>& boughs, const NutritiveController& source)
    : tree(boughs.front()->tree), mainBoughs(boughs.begin(), boughs.end()), controller(source),
      defaultColor(tree->defaultColor) {
    for (Bough* bough : boughs) addToInfusing(*bough);
}

void TreeNutritive::addToInfusing(Bough& bough) {
    // Entries are never removed from `nutritivingBough`, so it also records where the nutrient has
    // been. Without this test two neighbours would keep entering each other.
    if (bough.timeScale < 0 ||
        std::ranges::count(nutritivingBough, Handle<Bough>(bough), &NutritivingBough::bough) != 0)
        return;
    const float length = bough.property.growthParameter.tileHeight * static_cast<float>(bough.tileCount());
    // Ten tiles of height 0.2 at speed 4 take 0.5 seconds.
    infusings.push_back({length / controller.infusionSpeed, bough});
    nutritivingBough.push_back({controller.nutritiveStartTime, bough});
    // One frozen or poisoned tile leaves the whole bough untinted, though it is still fed.
    if (std::ranges::none_of(bough.tiles, [](const BoughTile& tile) { return tile.freeze || tile.toxic; })) {
        setNutritiveColor(bough, controller.color, controller.nutritiveStartTime);
    }
}

float TreeNutritive::Update(float deltaTime, float deltaRealTime) {
    // Backwards and by index, because spreading appends to this list. Erasing shifts only entries
    // already handled, and new ones start counting down at the next update.
    for (auto i = std::ssize(infusings) - 1; i >= 0; --i) {
        infusings[i].time -= deltaRealTime;
        if (infusings[i].time > 0) continue;
        if (Bough* bough = infusings[i].bough.get()) spreadFrom(*bough);
        infusings.erase(infusings.begin() + i);
    }

    float shares = 0;
    for (const NutritivingBough& reached : nutritivingBough) shares += reached.timeScale;
    // Also covers an empty list, and keeps the divisions below from dividing by zero.
    if (shares == 0) return 0;
    const float meanShare = shares / static_cast<float>(nutritivingBough.size());
    // Dividing by the mean makes the average bough get `nutritivingScale * deltaTime`, however
    // many there are. With shares of 0.5, a scale of 1 and a step of 0.02, this is 0.04 and each
    // bough grows 0.02 seconds.
    const float secondsPerShare = controller.nutritivingScale * deltaTime / meanShare;
    const Lights lights = TotalLightController::fields().growLights;
    float gained = 0;
    for (const auto& [share, bough] : nutritivingBough) {
        if (bough && bough->timeScale >= 0) gained += bough->ForceGrowth(secondsPerShare * share, lights);
    }
    return gained;
}

void TreeNutritive::spreadFrom(Bough& bough) {
    for (Bough* neighbour : bough.nearby()) addToInfusing(*neighbour);
    for (BoughTile& tile : bough.tiles) {
        for (GenerateScionOrder& order : tile.scionOrders) {
            order.onScionStart.connect(*this, [this](Scion& scion) {
                // The connection can outlast the infusion's active time, so the flag keeps late
                // scions out once it has stopped.
                if (nutritiving) addToInfusing(*scion.bough);
            });
        }
    }
}

void TreeNutritive::stopInfusing() {
    nutritiving = false;
    for (const NutritivingBough& reached : nutritivingBough) {
        if (reached.bough) setNutritiveColor(*reached.bough, defaultColor, controller.nutritiveStopTime);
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
