#pragma once

#include "engine/scene/SceneLoader.h"

namespace spellbough {

class GameStarController;
class GPC;

/// The night sky of the level menu, through which every scene of the tree levels comes and goes, above all else.
constexpr Color transitionColor = Color::hex(0x141a4c);
constexpr int transitionOrder = 100;
/// The coins of the tree levels, which are not the word game's gold.
constexpr std::string_view puzzleCoinArt = "ui/blossom_coin";
constexpr Color puzzleCoinColor = Color::hex(0x2fa88a);

/// Adds the scene "LevelMenu" and every template of the tree levels.
void addTreeLevels(SceneLoader& scenes);

/// Makes the tree scene, which has its camera and its play controller, ready for a level's template.
void buildLevelPlay(Node& root, GPC& play, int levelID);
/// Binds a level's sky stars to the ending of the scene that buildLevelPlay made.
void endLevelWhenFilled(GameStarController& stars);
/// The large pictures of that scene.
std::vector<std::string> levelArt(int levelID);

SceneRecipe levelMenuScene();
Template levelTemplate(int levelID);

} // namespace spellbough
