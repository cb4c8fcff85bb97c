#pragma once

#include "board/GameController.h"
#include "core/StStorageLocal.h"
#include "driver/Driver.h"
#include "ingame/UIGamePlayController.h"
#include "support/OpenLevel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace spellbough {

/// The whole game on an empty data folder, played through the driver. Steps that many journeys take belong here.
class Journey : public testing::Test {
protected:
    Journey() = default;
    explicit Journey(glm::ivec2 windowSize, std::uint64_t seed = 1)
        : player{{.dataFolder = dataFolder.path(), .size = windowSize, .seed = seed}} {}

    static constexpr double secondsInDay = 24 * 60 * 60;
    /// From a press that closes a popup until its spot takes presses again: the closing, at most 0.35 s, and a double
    /// click's span of 0.35 s after it.
    static constexpr float popupGoneSeconds = 0.75f;

    /// Waits for a button to come within reach, as a player would, and taps it.
    void press(std::string_view buttonName) {
        player.waitUntil([&] { return player.canTap(buttonName); });
        // A button on a card that has only begun to grow would slip from under the finger.
        player.wait(0.1f);
        player.tap(buttonName);
    }
    /// The same, but clicks it twice in quick succession, as a mouse's double click does. The second click lands
    /// where the first did, whatever is there by then.
    void pressTwice(std::string_view buttonName, float pause = 0.05f) { pressRepeatedly(buttonName, 2, pause); }
    /// Clicks on the spot of the button, `pause` seconds between the clicks.
    void pressRepeatedly(std::string_view buttonName, int clicks, float pause) {
        player.waitUntil([&] { return player.canTap(buttonName); });
        player.wait(0.1f);
        const std::vector<Driver::Seen> buttons = player.buttons();
        const auto button = std::ranges::find(buttons, buttonName, &Driver::Seen::name);
        ASSERT_NE(button, buttons.end()) << buttonName;
        for (int click = 0; click < clicks; ++click) {
            if (click > 0) player.wait(pause);
            player.down(button->rect.center());
            player.up();
        }
    }
    /// Where the button is now, for a press that comes later, whatever lies there by then.
    Vec2 spotOf(std::string_view buttonName) {
        player.waitUntil([&] { return player.canTap(buttonName); });
        const std::vector<Driver::Seen> buttons = player.buttons();
        const auto button = std::ranges::find(buttons, buttonName, &Driver::Seen::name);
        if (button == buttons.end()) throw std::logic_error("no button " + std::string(buttonName) + " within reach");
        return button->rect.center();
    }
    void clickAt(Vec2 spot) {
        player.down(spot);
        player.up();
    }
    bool reaches(std::string_view scene) {
        return player.waitUntil([&] { return player.scene() == scene; });
    }
    bool sees(std::string_view textPart) {
        return player.waitUntil([&] { return player.shows(textPart); });
    }

    /// Launches the game as a player whose newest level is `id` and who has had today's card.
    void launchAt(int id) {
        player.wait(0.1f);
        skipIntroductions();
        reachLevel(id);
        relaunch();
    }
    void relaunch() {
        StStorageLocal::SetTimeDaily(engine().clock().now(), ObjectTag::TimeDailyGift);
        player.restart();
        ASSERT_TRUE(reaches(ObjectTag::SceneMainMenu));
        player.wait(3);
    }
    /// Plays the newest level, lets a day pass there and goes back: the browser opens under the new day's card.
    void backToTheBrowserUnderANewDaysCard() {
        press("_btnPlay");
        ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
        player.moveClock(secondsInDay);
        player.wait(1.5f);
        press("_btnBackToMenu");
        ASSERT_TRUE(arrivesAt("_btnClaim:1"));
    }
    /// Also closes an advertisement that comes in between.
    bool arrivesAt(std::string_view button) {
        return player.waitUntil([&] {
            if (player.canTap("closeAd")) player.tap("closeAd");
            return player.canTap(button);
        });
    }

    /// Marks the word scene's tutorials and one-time popups as shown.
    void skipIntroductions() {
        for (const char* flag : wordSceneIntroductions) player.put(flag, false);
    }
    /// Makes `id` the player's newest level, goes straight there and waits for it to settle.
    void openLevel(int id) {
        reachLevel(id);
        loadLevel(id);
        player.wait(1.5f);
    }
    static std::vector<std::string> answers() {
        std::vector<std::string> words;
        for (const Word& answer : GameController::instance->ListAnsserCheck) words.push_back(answer.word);
        return words;
    }
    static std::string aBonusWord() {
        for (const Word& word : GameController::instance->ListWordBonus) {
            if (!GameController::instance->findAnswer(word.word)) return word.word;
        }
        throw std::logic_error("the level has no bonus word");
    }
    /// The middles of the tiles that spell the word, each the first free one with its letter, as the driver takes them.
    std::vector<Vec2> tilesOf(std::string_view word) const {
        std::vector<Driver::Tile> free = player.tiles();
        std::vector<Vec2> points;
        for (const char letter : word) {
            const auto tile = std::ranges::find(free, std::string(1, letter), &Driver::Tile::letter);
            if (tile == free.end()) throw std::logic_error("the wheel lacks the letters of " + std::string(word));
            points.push_back(tile->point);
            free.erase(tile);
        }
        return points;
    }
    /// Puts the mouse, or the finger, down on the way's first point, moves it along the rest a frame a point, and keeps
    /// it down.
    void drawHeld(const std::vector<Vec2>& way, std::optional<int> finger = {}) {
        player.down(way.front(), finger);
        for (std::size_t k = 1; k < way.size(); ++k) player.move(way[k], finger);
    }
    /// The gold in the store, and on the word scene's counter.
    int gold() { return player.get("Autosave")["Gold"]; }
    static int shownGold() { return std::stoi(UIGamePlayController::instance->txtGold->text); }
    /// Swipes the answers that are still missing, and returns at the moment of the win.
    void solveLevel() {
        for (const std::string& word : answers()) {
            if (!GameController::instance->findAnswer(word)->isAnser) player.swipe(word);
        }
        ASSERT_TRUE(player.waitUntil([] { return GameController::instance->isCheckWin; }));
    }

    TempFolder dataFolder;
    Driver player{{.dataFolder = dataFolder.path()}};
};

} // namespace spellbough
