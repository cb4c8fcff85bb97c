/*
 * Finds the lines with a given prefix by bisecting byte offsets, then reads on from the first
 * match. All reads share one file position, and an empty string is taken as the end.
 */
#include "services/definitions/SortedTextFile.h"

#include <stdexcept>

namespace spellbough {

SortedTextFile::SortedTextFile(const std::filesystem::path& path)
    : file(path, std::ios::binary | std::ios::ate), size(file.tellg()) {
    // Opening at the end lets tellg() give the size; after a failed open it gives -1, and this
    // throws.
    if (!file) throw std::runtime_error("Cannot read " + path.string());
}

std::vector<std::string> SortedTextFile::linesStartingWith(const std::string& prefix) {
    std::streamoff low = 0;
    for (std::streamoff high = size; low < high;) {
        const std::streamoff middle = (low + high) / 2;
        // An empty result means that no line starts after the middle, so the search goes back.
        if (const std::string line = firstLineFrom(middle); !line.empty() && line < prefix) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    std::vector<std::string> lines;
    for (std::string line = firstLineFrom(low); !line.empty() && line.starts_with(prefix); line = nextLine())
        lines.push_back(line);
    return lines;
}

std::string SortedTextFile::lineAt(std::streamoff offset) {
    // A read that hit the end leaves flags that would make seekg() fail.
    file.clear();
    file.seekg(offset);
    return nextLine();
}

std::string SortedTextFile::firstLineFrom(std::streamoff offset) {
    if (offset == 0) return lineAt(0);
    // Starts a byte early to keep a line that begins exactly at the offset. In "ab\ncd", offset 3
    // skips only the line break and gives "cd", as does offset 1.
    lineAt(offset - 1);
    return nextLine();
}

std::string SortedTextFile::nextLine() {
    std::string line;
    std::getline(file, line);
    return line;
}

} // namespace spellbough
