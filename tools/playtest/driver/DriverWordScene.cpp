/*
 * Gives the Driver its view of the letter wheel and its way of swiping words on it.
 * tilesSpelling() chooses the tiles, trace() presses the first and drags through the others, and
 * swipe() adds the release. The wheel is reached through GameController::instance, and without one
 * the queries answer with nothing while a swipe throws DriverError.
 */
#include "board/GameController.h"
#include "board/LineCreator.h"
#include "driver/Driver.h"
#include "toolkit/FuncStr.h"

namespace spellbough {
namespace {

constexpr int framesBetweenTiles = 4;

std::vector<Handle<WordController>> tilesSpelling(const std::string& word) {
    if (!GameController::instance) throw DriverError("there is no letter wheel here");
    if (word.empty()) throw DriverError("there is nothing to swipe");
    // This is a copy, so tiles can be crossed off without touching the board's own list. A tile
    // serves once, and a word with two Ls needs two L tiles.
    std::vector<Handle<WordController>> unused = GameController::instance->ListKeyWord;
    std::vector<Handle<WordController>> path;
    for (const char letter : FuncStr::upperCase(word)) {
        const auto tile =
            std::ranges::find(unused, std::string(1, letter), [](const auto& key) { return nameOf(key->currentCode); });
        if (tile == unused.end()) throw DriverError("the wheel lacks the letters of " + word);
        path.push_back(*tile);
        unused.erase(tile);
    }
    return path;
}

} // namespace

std::optional<int> Driver::level() const {
    if (!GameController::instance) return std::nullopt;
    return GameController::instance->currentData.Level;
}

std::vector<Driver::Tile> Driver::tiles() const {
    std::vector<Tile> seen;
    if (!GameController::instance) return seen;
    for (const Handle<WordController>& tile : GameController::instance->ListKeyWord) {
        seen.push_back({nameOf(tile->currentCode), pointOf(tile->node()), tile->isClick ? tile->indexClick : 0});
    }
    return seen;
}

bool Driver::canSwipe() const {
    return LineCreator::instance && LineCreator::instance->canSwipe();
}

void Driver::trace(const std::string& word) {
    // The path is settled before waiting or pressing, so a word that the wheel cannot spell throws
    // before any input is sent.
    const std::vector<Handle<WordController>> path = tilesSpelling(word);
    // No hand is quicker than the board's pause between two swipes.
    waitUntil([] { return !LineCreator::instance || LineCreator::instance->isGateOpen(); }, 1);
    for (const Handle<WordController>& tile : path) {
        if (!tile) return; // The scene changed under the finger.
        // The mouse is where the previous tile's last move left it. Places are looked up tile by
        // tile because each move runs a frame, in which the wheel may shift.
        const Vec2 from = pointers_[std::nullopt];
        const Vec2 to = pointOf(tile->node());
        if (tile == path.front()) {
            down(to);
            continue;
        }
        // Four moves at a quarter, half, three quarters and the full way make CAT take 9 frames:
        // one press and eight moves.
        for (int i = 1; i <= framesBetweenTiles; ++i) {
            move(glm::mix(from, to, static_cast<float>(i) / framesBetweenTiles));
        }
    }
}

void Driver::swipe(const std::string& word) {
    trace(word);
    // The release is sent even if trace() stopped early, so the mouse is not left down.
    up();
}

} // namespace spellbough
