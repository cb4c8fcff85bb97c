#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The files that ship with the game, named by their path below assets/ or generated/, extension included. Both
/// folders are found relative to the program, so a build tree and an installation work alike.
namespace spellbough::resources {

/// A file that ships with the game is not there. The installation is broken, so nothing should carry on without it.
class MissingAsset : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::optional<std::filesystem::path> find(std::string_view path);

/// Like find, but throws MissingAsset.
std::filesystem::path require(std::string_view path);

/// The asset's bytes. Throws MissingAsset.
std::string read(std::string_view path);

/// The bytes of any file. Throws std::runtime_error naming a file that cannot be read.
std::string readFile(const std::filesystem::path& file);

} // namespace spellbough::resources
