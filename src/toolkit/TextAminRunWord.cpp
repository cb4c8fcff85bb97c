#include "toolkit/TextAminRunWord.h"

#include "engine/ui/Text.h"

namespace spellbough {

namespace {

constexpr float stepPause = 0.01f;

bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) != 0x80U;
}

int characterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, beginsCharacter));
}

/// Where the character of that index begins, or the end of the text.
std::size_t byteOffset(std::string_view text, int index) {
    const auto found =
        std::ranges::find_if(text, [&index](char byte) { return beginsCharacter(byte) && index-- == 0; });
    return static_cast<std::size_t>(found - text.begin());
}

/// The first `typed` characters, and a blank for each of the others.
std::string partlyTyped(std::string_view text, int typed) {
    const std::size_t cut = byteOffset(text, typed);
    return std::string(text.substr(0, cut)).append(characterCount(text.substr(cut)), ' ');
}

} // namespace

void TextAminRunWord::StartTypewriter() {
    stopAll();
    start_ = true;
    characterIndex_ = 0;
}

void TextAminRunWord::SkipTypewriter() {
    characterIndex_ = std::max(characterCount(ORIGINAL_TEXT) - 1, 0);
}

void TextAminRunWord::onEnable() {
    Text& shown = node().ensure<Text>();
    ORIGINAL_TEXT = std::exchange(shown.text, {});
    shown.layoutText.clear();
    start_ = false;
    if (LaunchOnStart) StartTypewriter();
}

void TextAminRunWord::onUpdate(float /*dt*/) {
    if (!std::exchange(start_, false)) return;
    if (characterIndex_ > characterCount(ORIGINAL_TEXT)) {
        // Typed out, the Text is laid out as whatever it is given next.
        node().ensure<Text>().layoutText.clear();
        return;
    }
    start(ORIGINAL_TEXT.find('\n') == std::string::npos ? MakeRandomText() : MakeRandomTextWithNewLine());
}

Sequence TextAminRunWord::MakeRandomText() {
    return showStep(partlyTyped(ORIGINAL_TEXT, characterIndex_));
}

Sequence TextAminRunWord::MakeRandomTextWithNewLine() {
    return showStep(InsertNewLine(partlyTyped(ORIGINAL_TEXT, characterIndex_)));
}

std::string TextAminRunWord::InsertNewLine(std::string shown) {
    n_l_list.clear();
    for (int index = 0; const char byte : ORIGINAL_TEXT) {
        if (byte == '\n') n_l_list.push_back(index);
        if (beginsCharacter(byte)) ++index;
    }
    for (const int index : n_l_list) {
        if (index >= characterIndex_) shown.insert(byteOffset(shown, index), 1, '\n');
    }
    return shown;
}

Sequence TextAminRunWord::showStep(std::string shown) {
    // Laid out as the whole text, so that the typed characters stand in their final places from the first.
    Text& text = node().ensure<Text>();
    text.text = std::move(shown);
    text.layoutText = ORIGINAL_TEXT;
    co_await seconds(stepPause);
    ++characterIndex_;
    start_ = true;
}

} // namespace spellbough
