#include "dictionary/DictionaryDaily.h"

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "toolkit/FuncStr.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float openSeconds = 0.5f;
constexpr float closeSeconds = 0.25f;
constexpr float closedScale = 1.1f;
constexpr float fetchDelay = 0.25f;

} // namespace

void DictionaryDaily::ShowDic(const std::string& word) {
    stopAll();
    // Every opening has a wait of its own, or a second failure would leave the loading marker up for ever.
    stringContent.clear();
    timeCurrent = engine().time.now;
    isRun = false;

    node().setScale(closedScale).setActive(true).alpha = 0;
    // Its card takes presses as soon as it shows, and none once it begins to close.
    takePressesOnceIn(card(), 0);
    tween::scale(node(), 1, openSeconds);
    tween::fade(node(), 1, openSeconds);
    SetstringNew(word);
    after(fetchDelay, [this, word] { start(GetDataSever(word)); });
}

void DictionaryDaily::_Close() {
    dropPresses(card());
    shrinkOut(node(), closeSeconds, closedScale);
    after(closeSeconds, [this] { node().setActive(false); });
}

void DictionaryDaily::SetstringNew(const std::string& word) {
    TxtTile->text = FuncStr::upperCase(word);
    const std::string cached = CacheGetString(word);
    if (!isUsable(cached)) return showWithoutDefinition("", true);
    txtContent->text = stringContent = cached;
    txtTitleincontent->text = TxtTile->text;
    txtSourceDic->text = CacheGetSource(word);
    goSourceDic->setActive(true);
    ParenLoadding->setActive(false);
}

void DictionaryDaily::onUpdate(float /*dt*/) {
    if (!stringContent.empty() || isRun || engine().time.now <= timeCurrent + failureSeconds) return;
    isRun = true;
    showWithoutDefinition(failureText, false);
}

void DictionaryDaily::showWithoutDefinition(std::string_view message, bool loading) {
    txtContent->text = message;
    txtTitleincontent->text.clear();
    goSourceDic->setActive(false);
    ParenLoadding->setActive(loading);
}

} // namespace spellbough
