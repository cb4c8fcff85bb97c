/*
 * Plays the game a frame at a time on a clock that moves only when told to. Pointer methods note
 * where the pointer is, post an event in screen coordinates and run a frame, so the game has
 * reacted by the time they return. Queries read the live scene and convert its places to window
 * pixels. restart() builds the store and then the game on top of it, and must have run before
 * anything else is used, which the constructor sees to. Requests that cannot be met throw
 * DriverError.
 */
#include "driver/Driver.h"

#include "core/Security.h"
#include "core/StStorageLocal.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace spellbough {
namespace {

constexpr float faintestVisible = 0.05f;

/// Enciphered text is whole blocks in Base64, which no plain stored value is.
bool looksEnciphered(std::string_view text) {
    constexpr std::size_t oneBlock = 24;
    return text.size() >= oneBlock && text.size() % 4 == 0;
}

} // namespace

Driver::Driver(Options options) : options_(std::move(options)), random_(options_.seed) {
    // The clock is set here and not in restart(), so a restarted game carries on from the time
    // already reached.
    if (options_.now) clock_.set(*options_.now);
    restart();
}

// Members are destroyed in reverse order of declaration, so the game goes before the store, clock
// and devices that it was given.
Driver::~Driver() = default;

void Driver::restart() {
    // The old game goes first, before the store it was given. Assigning a new game without this
    // would build it while the old one was still alive.
    game_.reset();
    if (store_) store_->abandon();
    store_.reset();
    pointers_.clear();
    store_ = std::make_unique<Store>(options_.dataFolder);
    game_ = std::make_unique<Game>(Platform{clock_, random_, *store_, web_, audio_}, virtualScreenFor(options_.size),
                                   options_.dataFolder,
                                   options_.config ? Settings::load(options_.config) : Settings::shipped());
    // The services are set before the first frame below, so that frame already runs with them. The
    // list of opened links is kept across restarts.
    game_->services().browser = [this](const std::string& address) { openedLinks_.push_back(address); };
    game_->services().definitions.lockstep = true;
    step();
}

void Driver::step(float duration) {
    if (beforeFrame) beforeFrame();
    // The clock moves before the engine does, so the game sees the new time during the frame that
    // it belongs to.
    clock_.advance(duration);
    game_->engine().step(duration);
    if (afterFrame) afterFrame();
}

// Time is rounded to whole frames: half a second is 30, and less than half a frame runs none.
void Driver::wait(float duration) {
    for (long left = std::lround(duration / frameTime); left > 0; --left) step();
}

// The condition is tested before the first frame and again after the last. A limit of one second
// allows 60 frames and 61 tests, and a limit of zero tests once without running a frame.
bool Driver::waitUntil(const std::function<bool()>& condition, float timeLimit) {
    for (long left = std::lround(timeLimit / frameTime); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Driver::setPaused(bool paused) {
    game_->engine().setApplicationPaused(paused);
    step();
}

Affine Driver::toWindow() const {
    return screenToWindow(game_->engine().screenSize(), options_.size);
}

Vec2 Driver::pointOf(Vec2 worldPoint) const {
    return toWindow()(viewOf(game_->engine().root())(worldPoint));
}

Vec2 Driver::pointOf(const Node& node) const {
    return toWindow()(screenBounds(node).center());
}

void Driver::post(InputEvent::Kind kind, std::optional<int> finger) {
    // A release carries no position of its own, so it happens where this pointer last went down or
    // moved.
    game_->engine().input.post({kind, toWindow().inverse()(pointers_[finger]), finger});
    step();
}

void Driver::down(Vec2 position, std::optional<int> finger) {
    pointers_[finger] = position;
    post(InputEvent::Kind::Down, finger);
}

void Driver::move(Vec2 position, std::optional<int> finger) {
    pointers_[finger] = position;
    post(InputEvent::Kind::Move, finger);
}

void Driver::up(std::optional<int> finger) {
    post(InputEvent::Kind::Up, finger);
}

// The last move lands exactly on the end point, since the fraction is then 1. The default of 8
// moves takes 10 frames with the press and the release.
void Driver::drag(Vec2 from, Vec2 to, int frameCount) {
    down(from);
    for (int i = 1; i <= frameCount; ++i)
        move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frameCount)));
    up();
}

// The middle is tried first, then a ring around it, for a button that is partly covered or scrolled out of view.
std::optional<Vec2> Driver::reachablePoint(const Button& button) const {
    if (!button.isUsable()) return std::nullopt;
    const Rect bounds = screenBounds(button.node());
    // The offsets are fractions of the button's size from its middle. On a button 100 wide and 40
    // high they reach 30 sideways and 12 up or down, well inside its edges.
    for (const float y : {0.f, 0.3f, -0.3f}) {
        for (const float x : {0.f, 0.3f, -0.3f}) {
            const Vec2 point = bounds.center() + bounds.size() * Vec2(x, y);
            // The hit must be this very button's node, so a point where something else is on top
            // does not count. The test is in screen coordinates and the result in window ones.
            if (game_->engine().pointers().hitTest(point) == &button.node()) return toWindow()(point);
        }
    }
    return std::nullopt;
}

// Several buttons may share a name, so the search goes on past those that cannot be reached.
std::optional<Vec2> Driver::reachablePoint(std::string_view buttonName) const {
    for (const Button* button : game_->engine().findAll<Button>()) {
        if (button->name() != buttonName) continue;
        if (const auto point = reachablePoint(*button)) return point;
    }
    return std::nullopt;
}

bool Driver::canTap(std::string_view buttonName) const {
    return reachablePoint(buttonName).has_value();
}

void Driver::tap(std::string_view buttonName) {
    const auto point = reachablePoint(buttonName);
    if (!point) throw DriverError(fmt::format("the button {} is absent, disabled or covered", buttonName));
    down(*point);
    up();
}

std::vector<Driver::Seen> Driver::buttons() const {
    std::vector<Seen> seen;
    for (const Button* button : game_->engine().findAll<Button>()) {
        if (reachablePoint(*button)) seen.push_back({button->name(), toWindow().bounds(screenBounds(button->node()))});
    }
    return seen;
}

std::vector<Driver::Seen> Driver::texts() const {
    std::vector<Seen> seen;
    DrawOrder order;
    order.collect(DrawOrder::Of::Graphics);
    for (const DrawOrder::Pass& pass : order.passes()) {
        for (const DrawOrder::Item& item : order.items(pass)) {
            auto* text = item.node->get<Text>();
            // The text's own alpha is multiplied by the one it is drawn with: 0.2 times 0.2 is
            // 0.04, which counts as invisible.
            if (!text || !text->isRunning() || text->color.a * item.alpha < faintestVisible) continue;
            const Rect rect = (pass.view * item.node->world()).bounds(text->bounds());
            // Text wholly outside its clip is left out. Text partly inside is reported with its
            // full rectangle, not just the part that shows.
            if (!rect.intersection(item.clip).empty()) seen.push_back({text->text, toWindow().bounds(rect)});
        }
    }
    return seen;
}

// The part must lie within a single text; a phrase split over two is not found.
bool Driver::shows(std::string_view textPart) const {
    return std::ranges::any_of(texts(),
                               [&](const Seen& text) { return text.name.find(textPart) != std::string::npos; });
}

Window& Driver::window() {
    if (!window_) window_ = std::make_unique<Window>(Window::Options{.size = options_.size, .offscreen = true});
    return *window_;
}

void Driver::shot(const std::string& file) {
    const Bitmap frame = window().screenshot();
    // Only saving is guarded. A file that cannot be written is the caller's mistake, while a
    // failure to draw the frame passes through as the game's own.
    try {
        frame.savePng(file);
    } catch (const std::runtime_error& error) {
        throw DriverError(error.what());
    }
}

Json Driver::get(const std::string& key) const {
    if (!store_->has(key)) return nullptr;
    if (store_->holdsInt(key)) return store_->getInt(key);
    const std::string stored = store_->getString(key);
    // A plain value can have the shape of enciphered text by chance. If Decrypt gives nothing for
    // it, it is returned as stored.
    const auto plain = looksEnciphered(stored) ? Security::Decrypt(stored) : std::nullopt;
    if (!plain) return stored;
    if (plain == "0" || plain == "1") return StStorageLocal::GetBool(key);
    const Json record = Json::parse(*plain, nullptr, false);
    // Only objects and arrays are returned as JSON. A deciphered 12 stays the text "12", and so
    // does anything that does not parse.
    return record.is_structured() ? record : Json(*plain);
}

void Driver::put(const std::string& key, const Json& value) {
    if (value.is_structured()) {
        StStorageLocal::SetString(key, value.dump());
    } else if (value.is_boolean()) {
        StStorageLocal::SetBool(key, value.get<bool>());
    } else if (value.is_string()) {
        store_->setString(key, value.get<std::string>());
    } else if (value.is_null()) {
        // Comparing with the converted value catches integers too big for an int: 3000000000 would
        // turn into another number, so it is stored as text, as fractions are.
        store_->remove(key);
    } else if (value.is_number_integer() && value == value.get<int>()) {
        store_->setInt(key, value.get<int>());
    } else {
        store_->setString(key, value.dump());
    }
}

} // namespace spellbough
