/*
 * Queues panel changes on the event dispatcher under one shared name, by which isUnderWay
 * recognises a pending change; a loading scene counts as well.
 */
#include "menus/PanelChange.h"

#include "core/EventDispatcher.h"
#include "core/ObjectTag.h"
#include "core/SoundController.h"
#include "engine/Engine.h"

namespace spellbough::panelChange {

namespace {

constexpr const char* sequenceName = "panelChange";

} // namespace

void after(float delay, std::function<void()> arrive) {
    EventDispatcher::Instance().after(delay, std::move(arrive), sequenceName);
}

void postAfter(float delay, EventID next) {
    // The event is captured by value, since the callback runs after this function has returned.
    after(delay, [next] { EventDispatcherExtension::PostEvent(EventDispatcher::Instance(), next); });
}

void jumpToWordGame() {
    SoundController::instance->FadeMusic(0.25f);
    engine().scenes.load(ObjectTag::SceneGamePlay);
}

bool isUnderWay() {
    return EventDispatcher::Instance().isPlaying(sequenceName) || engine().scenes.isLoading();
}

} // namespace spellbough::panelChange
