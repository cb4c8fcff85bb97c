#pragma once

#include "engine/scene/Component.h"

namespace spellbough {

/// Holds the place of a level's content. Unless the scene already shows a tree, it replaces its own node by the
/// template "GameLevel_N" of the level being played.
class LevelInitialize : public Component {
    void onStart() override;
};

} // namespace spellbough
