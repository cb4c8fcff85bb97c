#pragma once

#include "treegame/LevelInitializeProperty.h"
#include "treegame/panels/SelectStarController.h"

namespace spellbough {

/// The level menu. It keeps the table of levels that every scene shares, and opens the menu's popups.
class LevelMenuController : public Component {
public:
    static constexpr int maxLevel = 6;
    using Table = std::vector<std::shared_ptr<LevelInitializeProperty>>;

    /// Loaded on first use and kept for the whole run.
    static const Table& initializeProperty();
    static const std::shared_ptr<LevelInitializeProperty>& getLevelInitializeProperty(int levelID) {
        return initializeProperty().at(levelID);
    }

    /// Opens the level's popup, unless one is open.
    void openLevel(int levelID);
    void showShopCoin();
    void showShopSeed();

    Handle<SelectStarController> selectStarChallenge;

private:
    Node& canvas() const;
};

} // namespace spellbough
