#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"

#include <typeindex>

namespace spellbough {

class AudioDevice;
class Clock;
class Display;
class PointerRouter;
class Random;
class Scheduler;
class Store;
class TweenPlayer;
class WebClient;

/// The outside world, handed in so that a run can be repeated exactly.
struct Platform {
    Clock& clock;
    Random& random;
    Store& store;
    WebClient& web;
    AudioDevice& audio;
};

/// The screen that the game is laid out for, in virtual pixels.
constexpr Vec2 referenceScreen{1080, 1920};
constexpr float screenDpi = 420;

/// The virtual screen for a window: the reference screen, made taller or wider to the window's shape.
Vec2 virtualScreenFor(Vec2 windowSize);

struct Time {
    static constexpr float fixedStep = 0.02f;
    /// A stall counts as a frame of at most this length.
    static constexpr float longestFrame = 0.1f;

    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    /// Seconds of game time and of real time since launch.
    double now = 0;
    double realNow = 0;
    long long frame = 0;
};

/// One running game world: its scene, time and input. Only one exists at a time, and `engine()` reaches it.
class Engine {
public:
    explicit Engine(Platform platform, Vec2 screenSize = referenceScreen);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame: input, starts, fixed steps, updates, sequences, tweens, late updates, destruction, scene change.
    void step(float realSeconds);

    Time time;
    Input input;
    SceneLoader scenes;
    std::vector<std::string> layerNames{"Default", "UI", "Popup"};
    /// What the game is shown on, if anything.
    Display* display = nullptr;
    int targetFrameRate = 60;

    /// In virtual pixels, with the origin at the lower left.
    Vec2 screenSize() const { return screenSize_; }
    /// Holds the scene's top-level nodes.
    Node& root() const;
    /// Holds the nodes that survive scene changes.
    Node& persistentRoot() const;
    template <class T>
    std::vector<T*> findAll(Node::Search search = Node::Search::Active) const {
        auto found = root().findAll<T>(search);
        for (T* lasting : persistentRoot().findAll<T>(search)) found.push_back(lasting);
        return found;
    }

    /// Runs `build`, holding back the creation of the components it adds until it is done. Outside this, a scene
    /// recipe or a template, a component is created the moment it is added.
    void wire(const std::function<void()>& build);
    /// Tells every component that the application went to the background or came back.
    void setApplicationPaused(bool paused);

    /// The one T of this game, made on first use. It stands in for a static that must not outlive a restart.
    template <class T>
    T& shared() {
        auto& slot = shared_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    Clock& clock() const { return platform_.clock; }
    Random& random() const { return platform_.random; }
    /// For effects, so that retouching the look never changes a seeded game.
    Random& cosmeticRandom() const { return *cosmeticRandom_; }
    Store& store() const { return platform_.store; }
    WebClient& web() const { return platform_.web; }
    AudioDevice& audio() const { return platform_.audio; }

    PointerRouter& pointers() const { return *pointers_; }
    Scheduler& scheduler() const { return *scheduler_; }
    TweenPlayer& tweens() const { return *tweens_; }

private:
    Platform platform_;
    Vec2 screenSize_;
    float fixedDebt_ = 0;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::unique_ptr<Random> cosmeticRandom_;
    std::unique_ptr<TweenPlayer> tweens_;
    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<Scheduler> scheduler_;
};

Engine& engine();

} // namespace spellbough
