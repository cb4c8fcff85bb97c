#pragma once

/// The values chosen when the game was built; see cmake/BuildSettings.cmake. Never log them.
namespace spellbough::buildSettings {

extern const char* const cipherKey;
extern const char* const dictionaryKeyBase64;

} // namespace spellbough::buildSettings
