/*
 * Enciphers text into Base64 and back with the key from the build settings. Either direction logs
 * a std::runtime_error and returns an empty optional, so callers have to check the result.
 */
#include "core/Security.h"

#include "core/BuildSettings.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Log.h"

#include <stdexcept>

namespace spellbough {

std::optional<std::string> Security::Encrypt(std::string_view text) {
    try {
        return cipher::toBase64(cipher::encrypt(text, buildSettings::cipherKey));
    } catch (const std::runtime_error& error) {
        log::error("Could not encipher a value: {}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> Security::Decrypt(std::string_view text) {
    try {
        // Undoes Encrypt's steps in reverse order, Base64 first.
        return cipher::decrypt(cipher::fromBase64(text), buildSettings::cipherKey);
    } catch (const std::runtime_error& error) {
        log::warn("Could not decipher a value: {}", error.what());
        return std::nullopt;
    }
}

} // namespace spellbough
