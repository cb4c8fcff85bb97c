#pragma once

/// Names of scenes and of stored times that several screens share.
namespace spellbough::ObjectTag {

inline constexpr const char* SceneLoading = "Loading";
inline constexpr const char* SceneMainMenu = "MainMenuNew";
inline constexpr const char* SceneGamePlay = "GamePlayWordLast"; ///< The word game.
inline constexpr const char* SceneKnowlegest = "GamePlay";       ///< The tree.

inline constexpr const char* TimeDailyQuest = "TimeDailyQuest";
inline constexpr const char* TimeDailyGift = "TimeDailyGift";
inline constexpr const char* X2DailyGift = "X2DailyGift";

} // namespace spellbough::ObjectTag
