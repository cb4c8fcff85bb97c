#pragma once

#include "driver/Driver.h"

namespace spellbough {

constexpr int levelCount = 500;

/// The sanitizers slow the game several times over, so their build plays shorter stretches.
constexpr bool isSanitized = SANITIZED;

/// Throws std::logic_error if a counter of the records is below zero, or more than one level is During.
void checkRecords();
/// Throws std::logic_error if the screen shows a number below zero.
void checkScreen(const Driver& driver);
/// The scene, buttons and texts, for the message of a failure.
std::string describeScreen(const Driver& driver);

} // namespace spellbough
