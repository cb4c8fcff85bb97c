/*
 * Builds a popup with one page and one marker for each found word, and empties it again on
 * closing. Initialize clears what is left, adds the pages and starts loadPages, which fetches the
 * words that the cache lacks. Each fetch that succeeds comes back through SetstringNew, which
 * refills the matching pages from the cache. The two vectors share their index: pages[i] shows
 * ListStringWord[i].
 */
#include "dictionary/DictionaryController.h"

#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float motionSeconds = 0.25f;
constexpr float closedScale = 0.5f;

} // namespace

void DictionaryController::Initialize() {
    // A closing that is under way would otherwise empty and hide what is built here.
    stopAll();
    removePages();

    isShow = true;
    ListStringWord = foundWords();
    openPopup(node(), motionSeconds, closedScale);
    for (const Handle<Node>& control : {GridPageGo, btnNext, btnBack}) control->setActive(ListStringWord.size() > 1);
    // loadPages first waits a frame, so the pages added below exist before it fills them.
    start(loadPages());
    addPages();
}

void DictionaryController::Close() {
    // The exchange lets a second press during the closing motion do nothing, so closed is emitted
    // once.
    if (std::exchange(isShow, false)) start(closeAndEmpty());
}

void DictionaryController::_btnClosePanel() {
    SoundController::playOnce(&SoundClips::ButtonBack);
    Close();
}

void DictionaryController::SetstringNew(const std::string& word) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (ListStringWord[i] == word) fillPage(i);
    }
}

void DictionaryController::addPages() {
    while (pages.size() < ListStringWord.size()) {
        instantiate(PrefabItemPage, *parentItemPage);
        Node& page = instantiate(PrefabContent, *parentItemConten);
        pager().PushLayoutElement(*page.get<LayoutElement>());
        pages.emplace_back(page.get<ItemDictionary>());
    }
}

void DictionaryController::removePages() {
    ListStringWord.clear();
    if (!pages.empty()) pager().MoveToIndex(0);
    // One pop for each page, to match the pushes in addPages.
    for (; !pages.empty(); pages.pop_back()) pager().PopLayoutElement();
    parentItemPage->destroyChildren();
}

void DictionaryController::fillPage(std::size_t index) {
    ItemDictionary& page = *pages[index];
    page.stringTit = ListStringWord[index];
    const std::string cached = CacheGetString(page.stringTit);
    // A failure text found in the cache counts as no definition; the page then gets empty content
    // and goes on waiting.
    const bool usable = isUsable(cached);
    page.strContent = usable ? cached : "";
    if (usable) page.sourceDictionary = CacheGetSource(page.stringTit);
    page.loadingMarker().setActive(!usable);
    page.Setstring();
}

Sequence DictionaryController::loadPages() {
    co_await nextFrame();
    for (const std::string& word : ListStringWord) {
        if (!isUsable(CacheGetString(word))) start(GetDataSever(word));
    }
    co_await seconds(motionSeconds);
    // Cached words started no fetch and get no SetstringNew, so this pass is what shows them.
    for (std::size_t i = 0; i < pages.size(); ++i) fillPage(i);
}

Sequence DictionaryController::closeAndEmpty() {
    closePopup(node(), motionSeconds, closedScale, Ease::Linear);
    co_await seconds(motionSeconds);
    removePages();
    node().setActive(false);
    closed.emit();
}

} // namespace spellbough
