/*
 * Holds scene recipes and templates by name and swaps scenes in finishFrame(). A request only
 * creates the pending SceneLoad; successive finishFrame() calls raise its progress, and once that
 * is held and activation is allowed, a later call empties the root, builds the new scene and
 * reports completion.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/scene/Scheduler.h"

#include <fmt/core.h>
#include <stdexcept>

namespace spellbough {
namespace {

constexpr float progressPerFrame = 0.15f;
/// Where progress waits while large art is still being rasterised.
constexpr float waitingProgress = 0.75f;

} // namespace

void SceneLoader::add(std::string name, SceneRecipe recipe) {
    recipes_.insert_or_assign(std::move(name), std::move(recipe));
}

void SceneLoader::load(const std::string& name) {
    // Skips the gradual progress, so the next finishFrame() can change scene at once.
    loadInBackground(name)->progress = SceneLoad::heldProgress;
}

std::shared_ptr<SceneLoad> SceneLoader::loadInBackground(const std::string& name) {
    const auto recipe = recipes_.find(name);
    // Thrown before pending_ is touched, so an unknown name leaves an earlier request in place.
    if (recipe == recipes_.end()) throw std::logic_error("there is no scene named " + name);
    if (Display* display = engine().display; display && recipe->second.largeArt) {
        for (const std::string& art : recipe->second.largeArt()) display->prefetch(art);
    }
    pending_ = std::make_shared<SceneLoad>();
    pending_->scene = name;
    return pending_;
}

void SceneLoader::addTemplate(Template recipe) {
    templates_[recipe.name] = recipe;
}

const Template& SceneLoader::findTemplate(std::string_view name) const {
    const auto found = templates_.find(name);
    if (found == templates_.end()) throw std::logic_error(fmt::format("there is no template named {}", name));
    return found->second;
}

void SceneLoader::finishFrame() {
    if (!pending_) return;
    Engine& world = engine();
    if (pending_->progress < SceneLoad::heldProgress) {
        const bool waiting = world.display && world.display->isPrefetching();
        // Steps of 0.15 reach 0.9 after about six frames, or stop at 0.75 while art is being
        // prefetched.
        pending_->progress =
            std::min(pending_->progress + progressPerFrame, waiting ? waitingProgress : SceneLoad::heldProgress);
        return;
    }
    if (!pending_->allowActivation) return;

    // Emptied before the change, so that a load requested by a hook, the build or a listener
    // becomes the next pending one and isn't lost.
    const auto arriving = std::exchange(pending_, nullptr);
    while (world.root().childCount() > 0) {
        world.root().destroyChildren();
        world.scheduler().destroyDoomed();
    }
    // Set before the signal, so that listeners to `starting` already read the new name.
    current_ = arriving->scene;
    starting.emit();
    world.wire([&] { recipes_.at(current_).build(world.root()); });
    arriving->progress = 1;
    arriving->done = true;
    arriving->completed.emit();
}

} // namespace spellbough
