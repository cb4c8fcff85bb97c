#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// The sound, music and notification switches that both settings panels have. Each switch is two nodes, its look while
/// on and its look while off, of which exactly one is active.
class SettingSwitches : public Component {
public:
    void _btnSoundOn() { turnSound(true); }
    void _btnSoundOff() { turnSound(false); }
    void _btnMusicOn() { turnMusic(true); }
    void _btnMusicOff() { turnMusic(false); }
    void _btnNotifiCationON() { turnNotifications(true); }
    void _btnNotifiCationOFF() { turnNotifications(false); }

    Handle<Node> btnSoundOn, btnSoundOff;
    Handle<Node> btnMusicOn, btnMusicOff;
    Handle<Node> btnNotifiOn, btnNotifiOff;

protected:
    /// Effects play only while sound is on, so this decides whether turning it on or turning it off is heard.
    enum class SoundClick { AfterSwitching, BeforeSwitching };

    explicit SettingSwitches(SoundClick order) : soundClick(order) {}

private:
    void onEnable() override { showSwitches(); }
    void showSwitches() const;
    void turnSound(bool on);
    void turnMusic(bool on);
    void turnNotifications(bool on);

    SoundClick soundClick;
};

} // namespace spellbough
