#include "engine/render/Window.h"

#include "engine/Engine.h"
#include "engine/platform/QuietProbe.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/SystemButton.h"

#include <malloc.h>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once it is unloaded, the leak checker takes its own caches for leaks.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace spellbough {
namespace {

constexpr glm::ivec2 fallbackSize{540, 960};

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (const QuietProbe quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            sdl::fail("there is no display to open a window on");
        // For a press that SDL drops: see pumpEvents.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);

        // Finding no display, SDL settles for a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

glm::ivec2 comfortableSize() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return fallbackSize;
    // Whole multiples of 9 by 16, with room left for the title bar.
    const int units = std::max(std::min(display.h * 9 / 10 / 16, display.w / 9), 1);
    return {9 * units, 16 * units};
}

sdl::Owned<SDL_Window> openWindow(const Window::Options& options) {
    const glm::ivec2 size = options.size.value_or(options.offscreen ? fallbackSize : comfortableSize());
    auto window = sdl::own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                           "cannot open a window");
    if (options.icon) SDL_SetWindowIcon(window.get(), sdl::toSurface(options.icon.rasterise(128)).get());
    return window;
}

std::optional<InputEvent> toInput(const SDL_Event& event, Vec2 windowSize, const Affine& toScreen) {
    using Kind = InputEvent::Kind;
    const auto finger = [&](Kind kind) {
        return InputEvent{kind, toScreen(Vec2(event.tfinger.x, event.tfinger.y) * windowSize),
                          static_cast<int>(event.tfinger.fingerId & 0xffff)};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION: return InputEvent{Kind::Move, toScreen(Vec2(event.motion.x, event.motion.y))};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return InputEvent{event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                          toScreen(Vec2(event.button.x, event.button.y))};
    case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Wheel, .wheel = event.wheel.preciseY};
    case SDL_FINGERDOWN: return finger(Kind::Down);
    case SDL_FINGERMOTION: return finger(Kind::Move);
    case SDL_FINGERUP: return finger(Kind::Up);
    default: break;
    }
    return std::nullopt;
}

/// The window is back in the player's hands.
bool isReturn(Uint8 windowEvent) {
    return windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_SHOWN ||
           windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED;
}

/// As it is now, asked of the system.
bool isRealButtonDown() {
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

} // namespace

Affine screenToWindow(Vec2 screenSize, Vec2 windowSize) {
    const float scale = std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
    const Vec2 bars = (windowSize - screenSize * scale) / 2.f;
    return {{scale, 0}, {0, -scale}, {bars.x, windowSize.y - bars.y}};
}

struct Window::Internals {
    explicit Internals(const Options& options)
        : video(options.offscreen), window(openWindow(options)), rasteriser(*window, !options.offscreen) {}

    void paint(bool still) {
        painter.paintScene(screenToWindow(engine().screenSize(), rasteriser.outputSize()), still);
    }

    VideoSystem video;
    sdl::Owned<SDL_Window> window;
    Rasteriser rasteriser;
    Painter painter;
    /// Where the game was last told that the mouse is, in virtual pixels.
    Vec2 mousePosition{0};
    /// The primary button as SDL's events have left it.
    bool isButtonDownForSdl = false;
};

Window::Window(const Options& options) : internals_(std::make_unique<Internals>(options)) {
#ifdef __GLIBC__
    // Left to itself the allocator raises this threshold, and then keeps the memory of every picture that was freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

Window::~Window() = default;

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(internals_->window.get(), &size.x, &size.y);
    return size;
}

bool Window::isMinimised() const {
    return (SDL_GetWindowFlags(internals_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

// A window that is minimised is sent no release, and SDL, which still counts the button as down, would have the game
// go on holding a stroke that the player has let go, and move it with the button up. When the window comes back, a
// button that SDL counts as down but that is up is let go where the game last saw the mouse. SDL then drops the next
// press, for it counts the button as down until it sees a release; the system's own event still tells of it.
bool Window::pumpEvents(Engine& target) {
    const bool wasMinimised = isMinimised();
    Internals& window = *internals_;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT && isReturn(event.window.event) && window.isButtonDownForSdl &&
            !isRealButtonDown())
            target.input.post({InputEvent::Kind::Up, window.mousePosition});
        if (isSystemPrimaryPress(event) && window.isButtonDownForSdl)
            target.input.post({InputEvent::Kind::Down, window.mousePosition});
        const Affine toScreen = screenToWindow(target.screenSize(), size()).inverse();
        const auto input = toInput(event, size(), toScreen);
        if (!input) continue;
        if (!input->finger && input->kind != InputEvent::Kind::Wheel) {
            window.mousePosition = input->position;
            if (input->kind != InputEvent::Kind::Move)
                window.isButtonDownForSdl = input->kind == InputEvent::Kind::Down;
        }
        target.input.post(*input);
    }
    if (isMinimised() != wasMinimised) target.setApplicationPaused(!wasMinimised);
    return true;
}

int Window::prepare() {
    internals_->paint(false);
    return static_cast<int>(internals_->painter.list().batches.size());
}

void Window::rasterise() {
    internals_->rasteriser.draw(internals_->painter.list());
}

void Window::present() {
    internals_->rasteriser.present();
}

Bitmap Window::readPixels() {
    return internals_->rasteriser.readPixels();
}

Bitmap Window::screenshot() {
    internals_->paint(true);
    rasterise();
    return readPixels();
}

bool Window::supportsBlur() const {
    return internals_->rasteriser.supportsBlur();
}

void Window::prefetch(Art art) {
    internals_->painter.textures().prefetch(art);
}

bool Window::isPrefetching() const {
    return internals_->painter.textures().isPrefetching();
}

} // namespace spellbough
