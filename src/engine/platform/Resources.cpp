/*
 * Finds assets below the program's share folder, looking in assets before generated, and reads
 * files whole. read relies on require, which turns an empty result from find into MissingAsset.
 */
#include "engine/platform/Resources.h"

#include "engine/platform/FileError.h"

#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace spellbough::resources {
namespace {

namespace fs = std::filesystem;

const fs::path& shareFolder() {
    // A program at /usr/bin/game gives /usr/share/spellbough: the first parent_path drops the
    // name, the second drops bin.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/spellbough";
    return folder;
}

} // namespace

std::optional<fs::path> find(std::string_view path) {
    for (const char* root : {"assets", "generated"}) {
        // With an error code, a path that cannot be checked counts as absent instead of throwing.
        std::error_code ignored;
        if (fs::path file = shareFolder() / root / path; fs::exists(file, ignored)) return file;
    }
    return std::nullopt;
}

fs::path require(std::string_view path) {
    if (auto file = find(path)) return *file;
    throw MissingAsset(fmt::format("the asset {} is missing from {}", path, shareFolder().string()));
}

std::string read(std::string_view path) {
    return readFile(require(path));
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A directory can open as a stream without an error, so it is ruled out separately.
    if (!in || fs::is_directory(file))
        throw FileError(fmt::format("cannot read {}", file.string()), "Cannot read " + FileError::nameOf(file), file);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

} // namespace spellbough::resources
