#pragma once

#include "core/GameManager.h"
#include "engine/Engine.h"

namespace spellbough {

/// Stores the progress of a player whose newest level is `id`.
inline void reachLevel(int id) {
    for (int earlier = 1; earlier < id; ++earlier) GameManager::findLevel(earlier)->StatusLevel = StatusLevel::Complete;
    GameManager::findLevel(id)->StatusLevel = StatusLevel::During;
    GameManager::SaveDataLevel();
}

/// Goes straight to a level at the end of the next frame, with no menu in between.
inline void loadLevel(int id) {
    GameManager::currentIDMap = id;
    engine().scenes.load(ObjectTag::SceneGamePlay);
}

/// The flags of the word scene's tutorials and one-time popups, each true until it has been shown.
inline constexpr const char* wordSceneIntroductions[] = {
    "OpenLevel1",         "OpenLevel5", "OpenWordBonus",         "OpenHintChoose",    "OpenHintGreat",
    "OpenpanelChallegne", "isShowRate", "OpenPanelPanelLevel12", "OpenPanelPiggyBank"};

} // namespace spellbough
