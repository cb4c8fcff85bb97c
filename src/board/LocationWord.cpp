/*
 * Dresses a letter cell in the theme's colours when it starts, and plays its animator states on
 * request.
 */
#include "board/LocationWord.h"

#include "board/BoardLinks.h"
#include "engine/anim/Animator.h"

namespace spellbough {

void LocationWord::onStart() {
    if (!txt) return;
    const BoardTheme& theme = BoardLinks::instance->theme;
    txt->color = theme.ColorTextResult;
    imgResult->color = theme.ColorMain;
    // Read once, at the start, so whoever makes an overlay copy has to set the flag before then.
    if (isHinChoose) {
        imgBefore->color = theme.ColorTextResult;
    } else if (theme.isDark()) {
        imgBefore->art = imageBaclk;
    } else {
        imgBefore->color = theme.ColorBgContain;
    }
}

void LocationWord::play(std::string_view state) {
    node().get<Animator>()->play(state);
}

void LocationWord::ShowHightLight() {
    imgHightLight->art = BoardLinks::instance->theme.isDark() ? spriteWhite : spriteBlack;
}

} // namespace spellbough
