#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace spellbough {

/// A file that cannot be used, told twice: in full for the log, which `what()` gives, and in a few plain words for a
/// player, with the file's path apart, so that a long path does not push the words off a small screen.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& details, std::string plainWords, std::filesystem::path file)
        : std::runtime_error(details), words(std::move(plainWords)), path(std::move(file)) {}

    /// "settings.json is not valid JSON (line 2)"
    const std::string& plainWords() const { return words; }
    const std::filesystem::path& file() const { return path; }

    /// How the plain words name a file: by its name alone, or by the whole path where it has no name.
    static std::string nameOf(const std::filesystem::path& file) {
        return (file.has_filename() ? file.filename() : file).string();
    }

private:
    std::string words;
    std::filesystem::path path;
};

} // namespace spellbough
