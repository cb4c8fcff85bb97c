#pragma once

#include <string>
#include <string_view>

/// AES-256 (ECB, PKCS#7 padding) and Base64. Input that cannot be processed throws std::runtime_error.
namespace spellbough::cipher {

/// `key` is 32 bytes.
std::string encrypt(std::string_view plain, std::string_view key);
std::string decrypt(std::string_view enciphered, std::string_view key);

/// The standard alphabet, padded with "=", on one line.
std::string toBase64(std::string_view bytes);
std::string fromBase64(std::string_view text);

} // namespace spellbough::cipher
