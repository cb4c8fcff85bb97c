#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace spellbough {

struct SceneRecipe {
    /// Fills the empty scene. Components are created once it returns.
    std::function<void(Node& root)> build;
    /// The large art that the scene is about to show, which a background load rasterises ahead. Optional.
    std::function<std::vector<std::string>()> largeArt;
};

/// A scene on its way in.
struct SceneLoad {
    static constexpr float heldProgress = 0.9f;

    std::string scene;
    /// Stops at `heldProgress` while activation is held.
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
    /// After the new scene's components are created and before they start.
    Signal<> completed;
};

/// Knows the scenes and the templates by name, and changes scene between frames.
/// Of several changes asked for before one happens, the last wins.
class SceneLoader {
public:
    void add(std::string name, SceneRecipe recipe);
    bool has(std::string_view name) const { return recipes_.contains(name); }
    const std::string& current() const { return current_; }

    /// Changes scene at the end of this frame.
    void load(const std::string& name);
    std::shared_ptr<SceneLoad> loadInBackground(const std::string& name);
    bool isLoading() const { return pending_ != nullptr; }

    /// Just before a scene is built, whichever way it was loaded.
    Signal<> starting;

    void addTemplate(Template recipe);
    /// Throws when there is none of that name.
    const Template& findTemplate(std::string_view name) const;

private:
    friend class Engine;
    void finishFrame();

    std::map<std::string, SceneRecipe, std::less<>> recipes_;
    std::map<std::string, Template, std::less<>> templates_;
    std::string current_;
    std::shared_ptr<SceneLoad> pending_;
};

} // namespace spellbough
