/*
 * Builds the two settings popups, one for the menu and one for the word game, around the same
 * three on/off rows. Each builder makes an inactive popup, adds its controller, then fills the
 * card with widgets whose clicks call that controller. The menu's card adds two help buttons and a
 * row of links whose addresses come from the Bridge's settings, while the word game's card adds a
 * way home.
 */
#include "core/Bridge.h"
#include "menus/SettingController.h"
#include "menus/SettingMain.h"
#include "scenes/panels/Panels.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

constexpr float cardWidth = 880;
constexpr float rowWidth = 760;
constexpr float rowPitch = 148;

// Lays out one row and returns its pair of buttons, one for the on state and one for the off
// state, leaving the caller to bind them. The row is anchored to the card's top edge, so the same
// offsets serve both the 1220 and the 810 unit tall cards.
Switch switchRow(Node& card, int row, const char* iconName, const char* title, const char* nameWhileOn,
                 const char* nameWhileOff) {
    // Row 0 is 186 units below the top edge, row 1 at 334 and row 2 at 482. Rows are 130 tall,
    // which leaves a gap of 18 between them.
    const float y = -186 - rowPitch * static_cast<float>(row);
    Node& well = panel(card, "row", {0, y}, {rowWidth, 130}).node().setAnchor(anchor::top);
    icon(well, iconName, {-304, 0}, 68);
    label(well, title, {-50, 0}, 48, palette::ink, 380).aligned(anchor::left);
    return toggleSwitch(well, nameWhileOn, nameWhileOff, {256, 0});
}

// The names cross over here. The button seen while sound is on is the one that turns it off, so it
// calls _btnSoundOff yet is stored as btnSoundOn, after the state it shows. Music and
// notifications follow the same pattern, and swapping either half would make a switch show or do
// the opposite.
void addSwitches(Node& card, SettingSwitches& panel) {
    const Switch sound = switchRow(card, 0, "sound", "Sound", "_btnSoundOff", "_btnSoundOn");
    panel.btnSoundOn = sound.whileOn.onClick(panel, &SettingSwitches::_btnSoundOff).node();
    panel.btnSoundOff = sound.whileOff.onClick(panel, &SettingSwitches::_btnSoundOn).node();

    const Switch music = switchRow(card, 1, "music", "Music", "_btnMusicOff", "_btnMusicOn");
    panel.btnMusicOn = music.whileOn.onClick(panel, &SettingSwitches::_btnMusicOff).node();
    panel.btnMusicOff = music.whileOff.onClick(panel, &SettingSwitches::_btnMusicOn).node();

    const Switch notices = switchRow(card, 2, "bell", "Notifications", "_btnNotifiCationOFF", "_btnNotifiCationON");
    panel.btnNotifiOn = notices.whileOn.onClick(panel, &SettingSwitches::_btnNotifiCationOFF).node();
    panel.btnNotifiOff = notices.whileOff.onClick(panel, &SettingSwitches::_btnNotifiCationON).node();
}

// Needs Bridge::instance to be set already, since the addresses are read while the row is built.
void addLinks(Node& card, SettingController& settings, float y) {
    struct Link {
        const char *name, *icon, *caption;
        void (SettingController::*handler)();
        const std::string& address;
    };
    const Settings::Links& addresses = Bridge::instance->settings().links;
    const Link links[] = {
        {"_btnRate", "star", "Rate", &SettingController::_btnRate, addresses.store},
        {"_btnMoreGame", "games", "More", &SettingController::_btnMoreGame, addresses.moreGames},
        {"_btnFacebook", "people", "Follow", &SettingController::_btnFacebook, addresses.social},
        {"_btnIntageram", "camera", "Photos", &SettingController::_btnIntageram, addresses.photos},
        {"_btnProxy", "shield", "Privacy", &SettingController::_btnProxy, addresses.privacy},
    };
    constexpr float pitch = 158;
    // Five links centred on the card: x runs from -316 to 316 in steps of 158. Adding a link means
    // moving this start as well.
    float x = -2 * pitch;
    for (const Link& link : links) {
        // A link with no address keeps its place in the row but is greyed and can't be pressed, so
        // the spacing stays the same. This is decided once, at building time.
        const bool works = !link.address.empty();
        Button& button = roundButton(card, link.name, link.icon, {x, y}, works ? palette::sky : palette::sand, 108);
        button.onClick(settings, link.handler).interactable = works;
        label(button.node(), link.caption, {0, -92}, 32, works ? palette::ink : palette::slate, pitch);
        x += pitch;
    }
}

} // namespace

SettingController& buildMenuSettings(Node& parent) {
    const auto [root, card] = popup(parent, "SETTINGS", {cardWidth, 1220});
    auto& settings = root.setActive(false).add<SettingController>();
    // Both controllers are accepted as SettingSwitches, which is what lets the two popups share
    // these rows.
    addSwitches(card, settings);
    constexpr Vec2 helpSize{rowWidth, 128};
    wideButton(card, "_btnHelp", "HOW TO PLAY", {0, -46}, palette::coral, helpSize, "help")
        .onClick(settings, &SettingController::_btnHelp);
    wideButton(card, "_btnTreeHelp", "HOW TREES GROW", {0, -198}, palette::leaf, helpSize, "sprout")
        .onClick(settings, &SettingController::_btnTreeHelp);
    disc(card, "rule", {0, -312}, {rowWidth, 5}, palette::sand);
    addLinks(card, settings, -412);
    closeButton(card, "_btnBack").onClick(settings, &SettingController::_btnBack);
    return settings;
}

SettingMain& buildWordSettings(Node& parent, Color accent) {
    const auto [root, card] = popup(parent, "SETTINGS", {cardWidth, 810}, accent);
    auto& settings = root.setActive(false).add<SettingMain>();
    addSwitches(card, settings);
    wideButton(card, "_btnMainHome", "HOME", {0, -262}, accent, {480, 140}, "home")
        .onClick(settings, &SettingMain::_btnMainHome);
    closeButton(card, "_btnBack").onClick(settings, &SettingMain::_btnBack);
    return settings;
}

} // namespace spellbough
