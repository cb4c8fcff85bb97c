/*
 * Builds the dictionary popup of a level: a sideways pager with one sheet per page, and a footer
 * with arrows, markers and a page count. Pages and markers are not made here; the
 * DictionaryController receives a builder for each, along with the nodes that are to hold them.
 * PageIndicator then reads the pager every frame and brings the footer into line with it, so
 * nothing has to report a page turn.
 */
#include "core/SoundController.h"
#include "dictionary/DragDictionary.h"
#include "scenes/dictionary/DefinitionSheet.h"
#include "scenes/dictionary/DictionaryPanels.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/format.h>

namespace spellbough {
namespace {

using namespace widgets;

constexpr Vec2 cardSize{920, 1300};
constexpr Vec2 pageSize{880, 1030};
constexpr float pageY = 26;
constexpr float footerY = -545;

/// Shows where the pager stands: lights that page's marker, counts the pages and rests an arrow that leads nowhere.
/// Of a long row of markers only those around the lit one are shown.
class PageIndicator : public Component {
public:
    // addFooter fills these in while building, before the first update can use them.
    Handle<ScrollSnapScroll> pager;
    Handle<Node> markers;
    Handle<Text> count;
    Handle<Button> previous, next;
    Color accent;

    void onUpdate(float /*dt*/) override {
        constexpr int mostMarkers = 11;
        const int pages = pager->LayoutElementCount();
        const int current = pager->CurrentIndex();
        // With 30 pages and page 15 current, markers 10 to 20 show; at page 29 the window stops at
        // 19 to 29. With fewer than 11 pages max gives 0, which keeps clamp's upper bound from
        // falling below its lower one.
        const int first = std::clamp(current - mostMarkers / 2, 0, std::max(pages - mostMarkers, 0));
        // Goes by the markers that exist, not by the page count, so the two may differ for a while
        // without a marker being read that isn't there.
        for (int i = 0; i < markers->childCount(); ++i) {
            Node& marker = markers->child(i).setActive(i >= first && i < first + mostMarkers);
            marker.setScale(i == current ? 1 : 0.62f);
            marker.get<Image>()->color = i == current ? accent : palette::slate.withAlpha(0.4f);
        }
        count->text = fmt::format("{} / {}", current + 1, pages);
        // On a single page both arrows rest.
        previous->interactable = current > 0;
        next->interactable = current + 1 < pages;
    }
};

void buildPage(Node& page, Color accent) {
    // The sheet is built straight into the page, so the loading marker is the page's own second
    // child.
    const DefinitionSheet sheet = buildDefinitionSheet(page, pageSize, accent);
    page.add<LayoutElement>();
    auto& item = page.add<ItemDictionary>();
    item.Logo = sheet.sourceRow;
    item.txtTitl = sheet.title;
    item.txtContent = sheet.content;
    item.txtsourceDictionary = sheet.source;

    // The scrolling text lies over the page and would keep these to itself. Sideways drags pass it by on their own.
    auto& drag = page.add<DragDictionary>();
    // Passes the scroller's three pointer signals on to the same signals of the page's drag
    // component. The signal is captured by value because the loop variable is gone when an event
    // arrives; drag refers to the component itself, which outlives this function.
    for (const auto signal : {&PointerTarget::pressed, &PointerTarget::released, &PointerTarget::clicked})
        (sheet.scroller.*signal).connect(drag, [&drag, signal](const PointerEvent& e) { (drag.*signal).emit(e); });
}

GridLayout& layOutInRow(Node& row, Vec2 cellSize) {
    auto& grid = row.add<GridLayout>();
    grid.cellSize = cellSize;
    grid.singleRow = true;
    return grid;
}

ScrollSnapScroll& addPager(Node& card, DictionaryController& dictionary) {
    auto& view = card.addChild("pager", {0, pageY}, pageSize).add<ScrollView>(ScrollView::Axis::Horizontal);
    // The node scrolled by the view and the node the controller fills with pages are one and the
    // same.
    view.content = dictionary.parentItemConten = view.node().addChild("pages", {0, 0}, pageSize);
    // A cell is as large as the pager, so one page fills the view.
    layOutInRow(*view.content, pageSize);
    return view.node().add<ScrollSnapScroll>();
}

void addFooter(Node& card, DictionaryController& dictionary, ScrollSnapScroll& pager, Color accent) {
    const auto arrow = [&](const char* name, const char* picture, float x, void (ScrollSnapScroll::*turn)()) {
        Button& button = roundButton(card, name, picture, {x, footerY}, accent, 112);
        // A click has two handlers, one to turn the page and one for the sound.
        button.onClick(pager, turn).onClick(pager, [] { SoundController::playOnce(&SoundClips::ButtonIn); });
        return Handle<Button>(button);
    };
    Node& row = card.addChild("pageRow", {0, footerY});
    auto& indicator = row.add<PageIndicator>();
    indicator.pager = pager;
    indicator.accent = accent;
    indicator.previous = arrow("SnapToPrev", "back", -350, &ScrollSnapScroll::SnapToPrev);
    indicator.next = arrow("SnapToNext", "next", 350, &ScrollSnapScroll::SnapToNext);
    indicator.count = label(row, "", {0, -22}, 36, palette::slate);
    indicator.markers = row.addChild("markers", {0, 28}, {520, 28});
    // Eleven markers of 28 with gaps of 10 take up 408, which fits the 520 of the row. Raising
    // mostMarkers beyond 14 would overflow it.
    GridLayout& grid = layOutInRow(*indicator.markers, Vec2(28));
    grid.spacing = Vec2(10);
    grid.alignment = anchor::center;

    // The controller gets the same nodes that the indicator works on: the row, the holder of the
    // markers and both arrows.
    dictionary.GridPageGo = row;
    dictionary.parentItemPage = indicator.markers;
    dictionary.btnBack = indicator.previous->node();
    dictionary.btnNext = indicator.next->node();
}

} // namespace

DictionaryController& buildLevelDictionary(Node& parent, Color accent) {
    auto [root, card] = popup(parent, "DICTIONARY", cardSize, accent);
    auto& dictionary = root.setActive(false).add<DictionaryController>();
    // The accent is captured by value, since the builder is kept and can run after this function
    // has returned.
    dictionary.PrefabContent = {"page", [accent](Node& page) { buildPage(page, accent); }};
    dictionary.PrefabItemPage = {"marker", [](Node& marker) { marker.add<Image>(palette::sand).circle(); }};
    // The pager is the inner call and so is built first; the footer needs it for its arrows and
    // its indicator.
    addFooter(card, dictionary, addPager(card, dictionary), accent);
    closeButton(card, "_btnClosePanel").onClick(dictionary, &DictionaryController::_btnClosePanel);
    return dictionary;
}

} // namespace spellbough
