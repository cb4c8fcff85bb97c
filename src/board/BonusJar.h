#pragma once

/// The jar that bonus words fill, shared by the word strip, which pays it out, and the panel that shows it.
namespace spellbough::bonusJar {

constexpr int rewardGold = 25;

/// Stored: the rewards paid so far.
constexpr const char* TimesClameBonus = "TimesClameBonus";
/// Stored: the count that the panel's bar showed last.
constexpr const char* CurrentCountBonus = "CurrentCountBonus";
/// Stored: the bar is up to date, so it needs no animation.
constexpr const char* IsShowAnimation = "IsShowAnimation";

/// The bonus words that the next reward takes.
int goal();
/// Pays a full jar out in the store: its gold waits there, unclaimed, until the gift box is claimed. The payout takes
/// the goal from the count, so that words past it stay in the jar. Tells whether the jar was full. Called within the
/// transaction that counts the word, so that the word and its payout are stored together.
bool payIfFull();

} // namespace spellbough::bonusJar
