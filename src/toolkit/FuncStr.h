#pragma once

#include "engine/Math.h"

#include <chrono>
#include <string>
#include <vector>

/// Clock texts, colour texts and the tidying of names.
namespace spellbough::FuncStr {

/// Whole seconds as days:hh:mm:ss without the leading fields that are zero: "06", "05:30", "1:00:00:00".
std::string secondsToString(std::chrono::duration<double> t);
inline std::string secondsToString(double seconds) {
    return secondsToString(std::chrono::duration<double>(seconds));
}

/// Six or eight hex digits after an optional "#" and "0x"; any other length is white.
/// Throws std::invalid_argument when they are not hexadecimal.
Color parseColor(std::string_view hexstring);
inline Color parseColor(const char* hexstring) {
    return hexstring ? parseColor(std::string_view(hexstring)) : Color{};
}

/// Changes only the letters a to z.
std::string upperCase(std::string text);
std::string lowerCase(std::string text);
std::string trimmed(std::string text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace spellbough::FuncStr
