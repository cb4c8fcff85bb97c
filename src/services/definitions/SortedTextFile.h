#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace spellbough {

/// A text file whose lines are in byte order. It is searched on disk by bisection, so its size costs no memory.
class SortedTextFile {
public:
    /// Throws std::runtime_error when the file cannot be read.
    explicit SortedTextFile(const std::filesystem::path& path);

    std::vector<std::string> linesStartingWith(const std::string& prefix);
    /// The text from that byte to the end of its line; empty past the end of the file.
    std::string lineAt(std::streamoff offset);

private:
    /// The first line that starts at or after that byte.
    std::string firstLineFrom(std::streamoff offset);
    std::string nextLine();

    std::ifstream file;
    std::streamoff size;
};

} // namespace spellbough
