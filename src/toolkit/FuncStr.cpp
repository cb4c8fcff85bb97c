#include "toolkit/FuncStr.h"

#include <fmt/core.h>

namespace spellbough::FuncStr {

std::string secondsToString(std::chrono::duration<double> t) {
    const long long total = std::chrono::duration_cast<std::chrono::seconds>(t).count();
    const auto field = [](long long value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); };
    const std::string text =
        fmt::format("{}:{}:{}:{}", total / 86400, field(total / 3600 % 24), field(total / 60 % 60), field(total % 60));
    const std::size_t colon = text.rfind(':', text.find_first_of("123456789"));
    return colon == std::string::npos ? text : text.substr(colon + 1);
}

Color parseColor(std::string_view hexstring) {
    if (hexstring.starts_with('#')) hexstring.remove_prefix(1);
    if (hexstring.starts_with("0x")) hexstring.remove_prefix(2);
    if (hexstring.size() != 6 && hexstring.size() != 8) return {};
    return Color::parse(fmt::format("#{}", hexstring));
}

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string trimmed(std::string text) {
    constexpr const char* blanks = " \t\n\v\f\r";
    text.erase(text.find_last_not_of(blanks) + 1);
    return text.erase(0, text.find_first_not_of(blanks));
}

} // namespace spellbough::FuncStr
