/*
 * Turns the tutorial's pages: the buttons check the bounds and pass the new index to
 * setactivePage, which shows that page and its marker and hides the others. OK on the last page
 * hands over to finishPages of the derived class.
 */
#include "treegame/TreeTutorialPages.h"

#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {

namespace {

constexpr float pageSeconds = 0.5f;

} // namespace

void TreeTutorialPages::setactivePage(int id) {
    IndexPanel = id;
    for (std::size_t k = 0; k < ListPanelTutol.size(); ++k) {
        // Compares signed with unsigned by value, so a negative id would match no page.
        const bool isCurrent = std::cmp_equal(k, id);
        Node& page = ListPanelTutol[k]->setActive(isCurrent);
        listGOPage.at(k)->child(0).setActive(!isCurrent);
        listGOPage.at(k)->child(1).setActive(isCurrent);
        if (!isCurrent) continue;
        page.alpha = 0;
        tween::fade(page, 1, pageSeconds);
        // Or the next click of a quick few on OK would turn this page before it has been seen.
        takePressesOnceIn(*page.parent(), pageSeconds);
    }
}

void TreeTutorialPages::btnNextTut() {
    SoundController::playOnce(&SoundClips::ButtonIn);
    // On the last page the press still sounds but turns nothing.
    if (!isOnLastPage()) setactivePage(IndexPanel + 1);
}

void TreeTutorialPages::btnBackTut() {
    SoundController::playOnce(&SoundClips::ButtonBack);
    if (IndexPanel > 0) setactivePage(IndexPanel - 1);
}

void TreeTutorialPages::btnOk() {
    // With three pages, index 2 is the last. An empty list also counts as being on the last page.
    if (!isOnLastPage()) return btnNextTut();
    SoundController::playOnce(&SoundClips::ButtonIn);
    finishPages();
}

} // namespace spellbough
