#include "engine/render/Alert.h"

#include "engine/platform/FileError.h"
#include "engine/platform/QuietProbe.h"

#include <SDL.h>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace spellbough {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// About a third of the narrowest screens that the game runs on, in the box's own font.
constexpr std::size_t longestLine = 48;

/// Breaks `text` after the last `separator` that keeps a line within `longestLine`. A piece that is longer still
/// keeps a line of its own.
std::string breakLines(std::string_view text, char separator, bool keepsSeparator) {
    std::string lines, line;
    const auto endLine = [&] {
        if (line.empty()) return;
        if (!lines.empty()) lines += '\n';
        lines += std::exchange(line, {});
    };
    while (!text.empty()) {
        const std::size_t cut = text.find(separator);
        const std::size_t length = cut == std::string_view::npos ? text.size() : cut + 1;
        std::string piece(text.substr(0, keepsSeparator ? length : std::min(length, cut)));
        text.remove_prefix(length);
        const std::size_t joined = line.size() + (keepsSeparator || line.empty() ? 0 : 1) + piece.size();
        if (joined > longestLine) endLine();
        if (!keepsSeparator && !line.empty()) line += separator;
        line += piece;
    }
    endLine();
    return lines;
}

std::string capitalised(std::string words) {
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

} // namespace

std::string alertText(const std::exception& error) {
    const auto* file = dynamic_cast<const FileError*>(&error);
    if (!file) return breakLines(capitalised(error.what()) + '.', ' ', false);
    // Its words begin with the file's name as it is spelled.
    return breakLines(file->plainWords() + '.', ' ', false) + "\n\n" + breakLines(file->file().string(), '/', true);
}

bool showAlert(const std::string& title, const std::string& message) {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
    const QuietProbe quiet;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace spellbough
