#pragma once

/// What the screens keep in the store. A flag reads true until its tutorial or popup is done with.
namespace spellbough::storedKeys {

inline constexpr const char* level1Tutorial = "OpenLevel1";
inline constexpr const char* level5Card = "OpenLevel5";
inline constexpr const char* bonusJarCard = "OpenWordBonus";
inline constexpr const char* pickHintCard = "OpenHintChoose";
inline constexpr const char* greatHintCard = "OpenHintGreat";
inline constexpr const char* level12Gift = "OpenPanelPanelLevel12";
inline constexpr const char* piggyIntroduction = "OpenPanelPiggyBank";
inline constexpr const char* challengeIntroduction = "OpenpanelChallegne";
inline constexpr const char* ratePrompt = "isShowRate";
inline constexpr const char* scratchHint = "isScratch";

inline constexpr const char* rateRefusals = "CountRate";
inline constexpr const char* dailyCardLikes = "LikeDailyGift";

inline constexpr const char* unclaimedGold = "UnclaimedGold";
inline constexpr const char* piggyCoins = "CountPiggyBank";
inline constexpr const char* piggyLastPayout = "TimePiggyBank";
/// Followed by the number of a page's last level.
inline constexpr const char* pageGiftTaken = "GiftBonusPage";

} // namespace spellbough::storedKeys
