#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the game, named by their path below assets/ or generated/, extension included. Both
/// folders are found relative to the program, so a build tree and an installation work alike.
namespace spellbough::resources {

std::optional<std::filesystem::path> find(std::string_view path);

/// Like find, but throws std::runtime_error naming a missing asset.
std::filesystem::path require(std::string_view path);

/// The asset's bytes. Throws std::runtime_error naming a missing asset.
std::string read(std::string_view path);

/// The bytes of any file. Throws std::runtime_error naming a file that cannot be read.
std::string readFile(const std::filesystem::path& file);

} // namespace spellbough::resources
