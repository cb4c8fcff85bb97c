#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spellbough {

/// The cipher of saved games: AES-256 with the build's key, carried as Base64. It discourages casual editing and is no
/// protection for secrets. A failure is logged and gives no value.
class Security {
public:
    static std::optional<std::string> Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view text);
};

} // namespace spellbough
