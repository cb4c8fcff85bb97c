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

} // namespace

void TextAminRunWord::StartTypewriter() {
    stopAll();
    start_ = true;
    characterIndex_ = 0;
}

void TextAminRunWord::SkipTypewriter() {
    characterIndex_ = std::max(characterCount(ORIGINAL_TEXT) - 1, 0);
}

std::string TextAminRunWord::partlyTyped(std::string_view text, int typed) {
    std::string shown;
    int index = -1;
    int breaksToCome = 0;
    for (const char byte : text) {
        if (beginsCharacter(byte)) ++index;
        if (index < typed) {
            shown += byte;
        } else if (byte == '\n') {
            shown += '\n';
            ++breaksToCome;
        } else if (beginsCharacter(byte)) {
            shown += ' ';
        }
    }
    // A line break still to come has a blank too, at the very end.
    return shown.append(breaksToCome, ' ');
}

void TextAminRunWord::onEnable() {
    ORIGINAL_TEXT = std::exchange(node().ensure<Text>().text, {});
    start_ = false;
    if (LaunchOnStart) StartTypewriter();
}

void TextAminRunWord::onUpdate(float /*dt*/) {
    if (std::exchange(start_, false) && characterIndex_ <= characterCount(ORIGINAL_TEXT)) start(MakeRandomText());
}

Sequence TextAminRunWord::MakeRandomText() {
    node().ensure<Text>().text = partlyTyped(ORIGINAL_TEXT, characterIndex_);
    co_await seconds(stepPause);
    ++characterIndex_;
    start_ = true;
}

} // namespace spellbough
