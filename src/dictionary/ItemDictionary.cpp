/*
 * Shows one word's definition, or the failure text when none comes in time. Empty strContent is
 * the sign that the page still waits; the owner fills the strings and then calls Setstring.
 */
#include "dictionary/ItemDictionary.h"

#include "dictionary/DictionaryPanel.h"
#include "engine/Engine.h"
#include "toolkit/FuncStr.h"

namespace spellbough {

void ItemDictionary::Setstring() {
    txtsourceDictionary->text = sourceDictionary.empty() ? "wordnet" : sourceDictionary;
    if (!DictionaryPanel::isUsable(strContent)) return show("", false);
    // The board holds some words in capitals and some not, and the pages should look alike.
    txtTitl->text = FuncStr::upperCase(stringTit);
    show(strContent, true);
}

void ItemDictionary::onStart() {
    timeCurrent = engine().time.now;
}

void ItemDictionary::onUpdate(float /*dt*/) {
    // The wait runs on game time. isRun lets the failure text appear once, and a later Setstring
    // can still replace it.
    if (!strContent.empty() || isRun || engine().time.now <= timeCurrent + DictionaryPanel::failureSeconds) return;
    isRun = true;
    loadingMarker().setActive(false);
    show(DictionaryPanel::failureText, false);
}

void ItemDictionary::show(std::string_view content, bool withTitle) {
    txtTitl->node().setActive(withTitle);
    Logo->setActive(withTitle);
    txtContent->text = content;
    txtContent->node().setActive(true);
}

} // namespace spellbough
