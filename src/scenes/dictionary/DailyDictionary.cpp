/*
 * Builds the popup for the word of the day and hands its texts and nodes to the DictionaryDaily
 * component on the popup's root, which starts inactive.
 */
#include "scenes/dictionary/DefinitionSheet.h"
#include "scenes/dictionary/DictionaryPanels.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {

DictionaryDaily& buildDailyDictionary(Node& parent) {
    constexpr Vec2 sheetSize{880, 860};
    auto [root, card] = widgets::popup(parent, "WORD OF THE DAY", {920, 980});
    // Low enough to clear the heading of the daily card behind it.
    card.setAnchoredPosition({0, -130});
    auto& daily = root.setActive(false).add<DictionaryDaily>();

    const DefinitionSheet sheet =
        buildDefinitionSheet(card.addChild("sheet", {0, -26}, sheetSize), sheetSize, widgets::palette::ink);
    // Reaches the heading made by popup through its path, so that its text can be changed too.
    daily.TxtTile = card.at("title/label").get<Text>();
    daily.txtContent = sheet.content;
    daily.txtTitleincontent = sheet.title;
    daily.txtSourceDic = sheet.source;
    daily.goSourceDic = sheet.sourceRow;
    // Here the marker is handed over directly, so this popup doesn't depend on its place among the
    // sheet's children.
    daily.ParenLoadding = sheet.loadingMarker;
    widgets::closeButton(card, "_Close").onClick(daily, &DictionaryDaily::_Close);
    return daily;
}

} // namespace spellbough
