#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Looks at a data folder from outside the game.
namespace spellbough::saveFile {

/// Replaces what `to` holds by a copy of `from`, with the write-ahead log as it stands.
void copy(const std::filesystem::path& from, const std::filesystem::path& to);
/// The first column of every row, or SQLite's complaint.
std::vector<std::string> query(const std::filesystem::path& folder, const char* sql);

} // namespace spellbough::saveFile
