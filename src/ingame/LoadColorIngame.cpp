/*
 * On creation, copies the current page's theme and passes it to the board links, the background
 * template and the two word images.
 */
#include "ingame/LoadColorIngame.h"

#include "board/BoardLinks.h"
#include "core/GameManager.h"
#include "ingame/PageIndex.h"

namespace spellbough {

void LoadColorIngame::onCreate() {
    if (!GameManager::isStartedOrLoad(ObjectTag::SceneMainMenu)) return;
    if (!instance) instance = this;
    Setbg();
}

void LoadColorIngame::Setbg() {
    currentBgingame = ListbgIngame.at(currentPageIndex());
    BoardLinks::instance->theme = currentBgingame;
    // First among its siblings, the background stays behind the play area.
    instantiate(currentBgingame.GOBg, *Parentbg).setSiblingIndex(0);
    WordLinked->color = currentBgingame.ColorMain;
    if (currentBgingame.isDark())
        WordContainer->art = imagecontentBlack;
    else
        WordContainer->color = currentBgingame.ColorBgContain;
}

} // namespace spellbough
