#pragma once

#include "engine/render/Display.h"

#include <memory>
#include <optional>

namespace spellbough {

class Engine;

/// From virtual pixels to those of a window, which count from its top left. The screen is centred and letterboxed.
Affine screenToWindow(Vec2 screenSize, Vec2 windowSize);

/// The game's window, or a hidden stand-in for screenshots: it draws an engine's scene and feeds it input.
class Window final : public Display {
public:
    struct Options {
        std::string title;
        Art icon;
        /// Unset: the largest comfortable portrait window for the display.
        std::optional<glm::ivec2> size;
        /// Draws without any display.
        bool offscreen = false;
    };

    /// Throws when there is no display.
    explicit Window(const Options& options);
    ~Window() override;

    glm::ivec2 size() const;
    bool isMinimised() const;
    /// Hands pending input to the engine. False once the player has closed the window.
    bool pumpEvents(Engine& target);

    /// Turns the current scene into triangles and returns the number of draw calls they need.
    int prepare();
    /// Rasterises what was last prepared.
    void rasterise();
    void present();
    /// Reads back what was last rasterised.
    Bitmap readPixels();
    /// Draws the current scene and reads it back.
    Bitmap screenshot();

    bool supportsBlur() const override;
    void prefetch(Art art) override;
    bool isPrefetching() const override;

private:
    struct Internals;
    std::unique_ptr<Internals> internals_;
};

} // namespace spellbough
