#pragma once

#include "engine/scene/Component.h"

namespace spellbough {

struct LevelInitializeProperty;

/// Changes scene for the tree levels, behind the leaving scene's transition effects. While one change is under way,
/// every further request is dropped. The new scene always starts at time scale 1.
namespace SceneSwitch {

constexpr const char* levelMenuScene = "LevelMenu";

bool inLoading();
/// Parks a new play of the level for the tree scene, and loads that.
void openLevel(std::shared_ptr<LevelInitializeProperty> initializeProperty);
void loadLevelMenu();
void loadNewScene(const std::string& newScene);

} // namespace SceneSwitch

/// The host of the loading sequence.
class SceneSwitchLoadingController : public Component {};

} // namespace spellbough
