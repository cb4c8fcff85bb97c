#pragma once

#include "tree/fields/TreeLight.h"
#include "tree/fields/TreeWind.h"

namespace spellbough {

/// The lights and winds that act on a tree in one frame. Good until a light or wind next starts or is destroyed.
struct TreeFields {
    Winds winds;
    Lights growLights;
    Lights tileLights;
    Lights lightAbsorbable;
};

/// The scene's lights and winds, sorted by what they act on. The last one created is the one in use.
class TotalLightController : public Component {
public:
    static inline Handle<TotalLightController> instance;
    /// All four registries of the scene; empty ones when it has no controller.
    static TreeFields fields();

    Winds getWinds() const { return winds; }
    /// Tiles turn toward these as they sprout.
    Lights getGrowLights() const { return growLights; }
    /// Tiles bend toward these all the time.
    Lights getTileLights() const { return tileLights; }
    /// Flowers live on these.
    Lights getLightAbsorbable() const { return lightAbsorbable; }

    void addWind(TreeWind& wind);
    void addGrowLight(TreeLight& light);
    void addTileLight(TreeLight& light);
    void addAbsorbLight(TreeLight& light);
    void removeWind(TreeWind& wind);
    void removeGrowLight(TreeLight& light);
    void removeTileLight(TreeLight& light);
    void removeAbsorbLight(TreeLight& light);

private:
    void onCreate() override { instance = this; }

    std::vector<Handle<TreeWind>> winds;
    std::vector<Handle<TreeLight>> growLights;
    std::vector<Handle<TreeLight>> tileLights;
    std::vector<Handle<TreeLight>> lightAbsorbable;
};

} // namespace spellbough
