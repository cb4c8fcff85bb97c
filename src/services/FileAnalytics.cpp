/*
 * Appends each event or property as a JSON line stamped with local time, first trimming a file
 * that the line would push past the limit.
 */
#include "services/FileAnalytics.h"

#include "engine/platform/Log.h"

#include <fstream>

namespace spellbough {

FileAnalytics::FileAnalytics(std::filesystem::path file, const Clock& clock, size_t maxBytes)
    : file(std::move(file)), clock(clock), maxBytes(maxBytes) {}

void FileAnalytics::logEvent(const std::string& name) {
    append({{"event", name}});
}

void FileAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    append({{"property", name}, {"value", value}});
}

void FileAnalytics::append(Json entry) {
    entry["time"] = formatLocalTime(clock.now());
    const std::string line = entry.dump() + '\n';
    std::error_code missing;
    // If the size can't be read, as before the first entry, there is nothing to trim. A file that
    // lands exactly on the limit is left whole.
    if (const auto size = std::filesystem::file_size(file, missing); !missing && size + line.size() > maxBytes)
        dropOlderHalf();
    if (!(std::ofstream(file, std::ios::app) << line << std::flush)) log::warn("Could not write to {}", file.string());
}

void FileAnalytics::dropOlderHalf() {
    std::ifstream in(file);
    in.seekg(-static_cast<std::streamoff>(maxBytes / 2), std::ios::end);
    std::string cutLine, kept;
    // The seek usually lands inside a line, so the text up to the next newline is thrown away to
    // keep every remaining line valid JSON.
    std::getline(in, cutLine);
    std::getline(in, kept, '\0');
    std::ofstream(file, std::ios::trunc) << kept;
}

} // namespace spellbough
