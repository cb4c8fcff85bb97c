/*
 * Applies a switch in three steps: the click, the change of the setting, and a redraw of all the
 * switches. The panel's SoundClick value decides whether the click comes before or after a change
 * to sound or music.
 */
#include "menus/SettingSwitches.h"

#include "core/GameManager.h"
#include "core/SoundController.h"

namespace spellbough {
namespace {

void click(bool on) {
    SoundController::playOnce(on ? &SoundClips::ButtonIn : &SoundClips::ButtonBack);
}

void show(bool on, Node& whileOn, Node& whileOff) {
    // One value drives both nodes, which keeps exactly one of them active.
    whileOn.setActive(on);
    whileOff.setActive(!on);
}

} // namespace

void SettingSwitches::showSwitches() const {
    // The looks are read from the settings themselves, so the same redraw serves a press and an
    // activation.
    show(SoundController::_isSound, *btnSoundOn, *btnSoundOff);
    show(SoundController::_isMusic, *btnMusicOn, *btnMusicOff);
    show(GameManager::_isNotifi, *btnNotifiOn, *btnNotifiOff);
}

void SettingSwitches::turnSound(bool on) {
    // Clicking before the change makes turning sound off audible and turning it on silent.
    // Clicking after it does the reverse.
    if (soundClick == SoundClick::BeforeSwitching) click(on);
    SoundController::instance->_TurnSound(on);
    if (soundClick == SoundClick::AfterSwitching) click(on);
    showSwitches();
}

void SettingSwitches::turnMusic(bool on) {
    // The panels order the music's click the other way round from the sound's.
    if (soundClick == SoundClick::AfterSwitching) click(on);
    SoundController::instance->_TurnMusicBackGround(on);
    if (soundClick == SoundClick::BeforeSwitching) click(on);
    showSwitches();
}

void SettingSwitches::turnNotifications(bool on) {
    click(on);
    GameManager::_TurnNotification(on);
    showSwitches();
}

} // namespace spellbough
