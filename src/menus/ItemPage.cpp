/*
 * Dresses a level's tile by its status and starts the level when it is tapped. onStart reads the
 * fields once, so they must be set before it runs; it shows one of the three faces and, for the
 * level reached, builds the ring of letters through CreateKeyWord and InstanceKeyWord. A tap on an
 * unlocked tile stores the level number, closes the list and asks for the game a moment later.
 */
#include "menus/ItemPage.h"

#include "board/BoardGeometry.h"
#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "menus/ListPageController.h"
#include "menus/PanelChange.h"
#include "toolkit/FuncStr.h"

namespace spellbough {

namespace {

constexpr float ringRadius = 0.7f;
// The ring's radius of 0.7 thus comes to 70 canvas units.
constexpr float canvasUnitsPerRingUnit = 100;

// Relies on the letters' values running on from A at 0, so that 2 gives "C".
std::string nameOf(KeyWord key) {
    return key == KeyWord::Null ? "Null" : std::string(1, static_cast<char>('A' + static_cast<int>(key)));
}

} // namespace

void ItemPage::onStart() {
    node().get<Button>()->handlerName = "_btnClick:" + std::to_string(LevelItem);
    Lock->setActive(statusLock == StatusLevel::Lock).get<Image>()->color = colorCurrentItem;
    Unlock->setActive(statusLock == StatusLevel::Complete).get<Image>()->color = colorCurrentItem;
    During->setActive(statusLock == StatusLevel::During);
    // The number goes on every face, whichever of them is showing.
    txtLevelLock->text = txtDuring->text = txtLevelUnLock->text = std::to_string(LevelItem);

    std::string word;
    for (const std::string& tile : wheelTiles(stringWord)) word += tile;
    word = FuncStr::trimmed(word);
    if (statusLock == StatusLevel::Complete) txtWordUnlock->text = FuncStr::upperCase(word);
    if (statusLock == StatusLevel::During) {
        CreateKeyWord(word);
        tween::scale(*During, 1.1f, 1).ease(Ease::InOutQuad).loop(Tween::Loop::PingPong);
    }
}

void ItemPage::CreateKeyWord(const std::string& value) {
    std::vector<KeyWord> keys;
    for (const char& letter : value) keys.push_back(DataController::ConverFromCharToKeyWord({&letter, 1}));
    engine().cosmeticRandom().shuffle(keys);

    // A repeated call replaces the ring instead of adding to it.
    ParentListKey->destroyChildren();
    const int count = static_cast<int>(keys.size());
    for (int k = 0; k < count; ++k) {
        // The first letter sits at the top and the angle is negated to run clockwise. The division
        // drops the remainder: seven letters stand 51 degrees apart, which leaves 54 between the
        // last and the first. An empty word never gets here, so count isn't 0.
        const int clockwise = 360 / count * k;
        InstanceKeyWord(rotated({0, ringRadius}, static_cast<float>(-clockwise)), preFabKey, *ParentListKey, keys[k]);
    }
}

void ItemPage::InstanceKeyWord(Vec2 position, const Template& letter, Node& parent, KeyWord key) {
    Node& placed =
        instantiate(letter, parent).setPosition(position * canvasUnitsPerRingUnit).setRotation(0).setScale(1);
    placed.name = placed.get<Text>()->text = nameOf(key);
}

void ItemPage::_btnClick() {
    if (panelChange::isUnderWay()) return;
    SoundController::playOnce(&SoundClips::ButtonIn);
    // A locked tile still clicks, but leads nowhere.
    if (statusLock == StatusLevel::Lock) return;
    // Stored before the event that opens the game, which follows 0.35 seconds later.
    GameManager::currentIDMap = LevelItem;
    currentListPage->Close();
    panelChange::postAfter(0.35f, EventID::InGame);
}

} // namespace spellbough
