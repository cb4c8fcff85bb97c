#pragma once

#include "tree/Bough.h"

namespace spellbough {

/// Poison that creeps from tile to tile. It stops each bough for good and kills whatever hangs on a tile.
class TreeToxic {
public:
    TreeToxic(float speed, float fadeSeconds, Color tint)
        : spreadSpeed(speed), colorFadeTime(fadeSeconds), color(tint) {}

    /// False for a tile that is dead or has had this poison before.
    bool transmissionTo(BoughTile& tile);
    void Update(float deltaTime);

private:
    /// A tile from which the poison moves on in `time` seconds.
    struct TileToxic {
        Handle<BoughTile> tile;
        float time;
    };

    /// Shows the poison on a tile and kills what it carries.
    void poinsoned(BoughTile& tile) const;

    float spreadSpeed;
    float colorFadeTime;
    Color color;
    std::vector<TileToxic> poisonedTiles;
    /// Tiles that the poison has passed through.
    std::vector<Handle<BoughTile>> endStagedTiles;
};

} // namespace spellbough
