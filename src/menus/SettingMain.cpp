/*
 * Opens and closes the settings card over the word game and loads the main menu on request. The
 * switches themselves work through the base class.
 */
#include "menus/SettingMain.h"

#include "core/ObjectTag.h"
#include "core/SoundController.h"
#include "engine/Engine.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

constexpr float motionSeconds = 0.25f;
constexpr float smallCardScale = 0.5f;
constexpr float musicDipSeconds = 0.025f;

} // namespace

void SettingMain::Initialize() {
    // Drops a deactivation still waiting from _btnBack, which would otherwise hide the reopened
    // panel.
    stopAll();
    openPopup(node(), motionSeconds, smallCardScale);
}

void SettingMain::_btnBack() {
    SoundController::playOnce(&SoundClips::ButtonBack);
    closePopup(node(), motionSeconds, smallCardScale, Ease::Linear);
    after(motionSeconds, [this] { node().setActive(false); });
}

void SettingMain::_btnMainHome() {
    _btnBack();
    SoundController::instance->FadeMusic(musicDipSeconds);
    // Requested at once, without waiting for the closing motion.
    engine().scenes.load(ObjectTag::SceneMainMenu);
}

} // namespace spellbough
