#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Json.h"
#include "engine/platform/Random.h"
#include "engine/platform/Store.h"
#include "engine/platform/Web.h"
#include "engine/render/Window.h"
#include "scenes/Game.h"

namespace spellbough {

class Button;

/// Something that was asked of the driver and that a player could not have done. Any other exception is the game's.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real game without a window on a simulated clock, and acts on it only as a player can.
/// Positions are window pixels from the top left, as in a screenshot.
class Driver {
public:
    static constexpr float frameTime = 1.f / 60;

    struct Options {
        std::filesystem::path dataFolder;
        /// Unset: the shipped settings, whatever is in the user's config folder.
        std::optional<std::filesystem::path> config;
        glm::ivec2 size{540, 960};
        std::uint64_t seed = 1;
        /// Unset: a fixed day, so that runs repeat.
        std::optional<LocalTime> now;
    };
    struct Seen {
        /// A text's content or a button's name.
        std::string name;
        Rect rect;
    };

    explicit Driver(Options options);
    ~Driver();

    void step(float duration = frameTime);
    void wait(float duration);
    /// Runs frames until `condition` holds, and tells whether it came to within the time.
    bool waitUntil(const std::function<bool()>& condition, float timeLimit = 20);

    /// Each is one pointer event and then one frame. Without a finger it is the mouse.
    void down(Vec2 position, std::optional<int> finger = {});
    void move(Vec2 position, std::optional<int> finger = {});
    void up(std::optional<int> finger = {});
    void drag(Vec2 from, Vec2 to, int frameCount = 8);
    void tap(std::string_view buttonName);
    /// Drags through the wheel's tiles that spell the word. `swipe` then releases; `trace` keeps the mouse down.
    void swipe(const std::string& word);
    void trace(const std::string& word);

    const std::string& scene() const { return game_->engine().scenes.current(); }
    std::vector<Seen> texts() const;
    /// Those that a press would reach now.
    std::vector<Seen> buttons() const;
    bool shows(std::string_view textPart) const;
    bool canTap(std::string_view buttonName) const;
    /// None outside the word scene.
    std::optional<int> level() const;
    bool canSwipe() const;
    struct Tile {
        std::string letter;
        /// Its middle in the window.
        Vec2 point;
        /// Its place in the swipe in progress, counted from 1, or 0.
        int place = 0;
    };
    /// The wheel's tiles, none outside the word scene.
    std::vector<Tile> tiles() const;
    /// The clips started since the last call.
    std::vector<std::string> takeSounds() { return audio_.takeStarted(); }
    void shot(const std::string& file);

    /// A record as an object, a flag as a boolean, a missing key as null.
    Json get(const std::string& key) const;
    void put(const std::string& key, const Json& value);
    void moveClock(double duration) { clock_.advance(duration); }
    /// Drops the game with no shutdown step and starts it again on the same data.
    void restart();
    /// What the window's minimise and restore do: the game is told that it is paused, or resumed, and runs a frame.
    void minimise() { setPaused(true); }
    void restore() { setPaused(false); }

    Vec2 windowSize() const { return options_.size; }
    /// Where a point seen by the main camera, or the middle of a node, is in the window.
    Vec2 pointOf(Vec2 worldPoint) const;
    Vec2 pointOf(const Node& node) const;
    Game& game() { return *game_; }
    /// Opened on first use.
    Window& window();
    /// The addresses that the game would have shown in a browser.
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

    /// Called at the start and at the end of every frame.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    Affine toWindow() const;
    void post(InputEvent::Kind kind, std::optional<int> finger);
    void setPaused(bool paused);
    std::optional<Vec2> reachablePoint(const Button& button) const;
    std::optional<Vec2> reachablePoint(std::string_view buttonName) const;

    Options options_;
    ManualClock clock_;
    Random random_;
    CurlWebClient web_;
    SilentAudioDevice audio_;
    std::map<std::optional<int>, Vec2> pointers_;
    std::vector<std::string> openedLinks_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Game> game_;
};

} // namespace spellbough
