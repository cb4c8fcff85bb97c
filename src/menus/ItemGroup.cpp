#include "menus/ItemGroup.h"

#include "core/EventDispatcher.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/anim/Tween.h"
#include "engine/render/Image.h"
#include "menus/ControllerUI.h"
#include "menus/MainUIController.h"
#include "menus/MenuRules.h"
#include "menus/PanelChange.h"

namespace spellbough {

void ItemGroup::Show() {
    if (!Lock) Lock = node().child(0);
    if (!Current) Current = node().child(2);
    myselfButton = node().get<Button>();
    myselfButton->onClick(*this, &ItemGroup::_btnClick);

    const bool locked = statusItemGroup == StatusLevel::Lock;
    const bool reached = statusItemGroup == StatusLevel::During;
    showsNewLock = reached && GameManager::instance->isUnlockListGroup;
    Lock->setActive(locked || showsNewLock);
    Current->setActive(reached);
    if (locked) node().get<Image>()->setEnabled(false);
}

// A tile that came up with the new lock opens it, even if a tile of the same page on a card that has since been put
// away opened it first.
void ItemGroup::AminShowLokKEy() {
    if (!showsNewLock) return;
    isClickUnlock = true;
    IDUnlock = IDGroup;
    start(unlocking());
}

Sequence ItemGroup::unlocking() {
    const Handle<Node> icon = Lock->child(0);
    co_await seconds(0.5f);
    tween::rotate(*icon, -150, 0.5f);
    co_await seconds(0.5f);
    tween::scale(*icon, 0.9f, 0.25f);
    co_await seconds(0.25f);
    tween::scale(*icon, 1.2f, 0.15f);
    co_await seconds(0.15f);
    tween::scale(*icon, 1, 0.25f);
    tween::fade(*icon, 0, 0.5f);
    SoundController::playOnce(&SoundClips::unlockChapter);
    lockSprang.emit();
    co_await seconds(0.25f);
    tween::fade(*Lock, 0, 1);
    co_await seconds(1);

    Lock->setActive(false);
    showsNewLock = false;
    // Only the first tile to open the lock ends the unlock. The daily card comes up by itself then, and the rate prompt
    // after it.
    if (!std::exchange(GameManager::instance->isUnlockListGroup, false)) co_return;
    MainUIController::instance->RunSHOWDAILY();
    if (menuRules::mayAskForRating()) start(delayRate(), "delayRate");
}

Sequence ItemGroup::delayRate() {
    co_await ControllerUI::instance->popups->turn(seconds(2));
    if (!panelChange::isUnderWay()) ControllerUI::instance->openRatePrompt();
}

void ItemGroup::_btnClick() {
    if (panelChange::isUnderWay() || std::exchange(isclick, true)) return;
    SoundController::playOnce(&SoundClips::ButtonIn);
    if (statusItemGroup == StatusLevel::Lock) return;

    GameManager::currentIDGroup = IDGroup;
    GameManager::currentIDPage = IDPage;
    EventDispatcherExtension::PostEvent(*this, EventID::ClosePanelListGroup);
    if (statusItemGroup == StatusLevel::Complete) return panelChange::postAfter(0.5f, EventID::PanelListPage);

    const bool startsLevel = IDGroup == IDUnlock && std::exchange(isClickUnlock, false);
    if (startsLevel) menuRules::moveCursorToLevelToPlay();
    panelChange::postAfter(0.25f, startsLevel ? EventID::InGame : EventID::PanelListPage);
}

} // namespace spellbough
