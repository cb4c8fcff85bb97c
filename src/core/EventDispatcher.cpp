/*
 * Delivers events to callbacks kept by event and by id, through one dispatcher that is made on
 * first use. PostEvent calls the listeners directly, before it returns. The functions in
 * EventDispatcherExtension go through the same dispatcher but tie a callback to the component that
 * registers it.
 */
#include "core/EventDispatcher.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"

namespace spellbough {

EventDispatcher& EventDispatcher::Instance() {
    // Set here as well, because creation is held back while a scene is being wired.
    if (!s_instance) s_instance = engine().root().addChild("Singleton - EventDispatcher").add<EventDispatcher>();
    return *s_instance;
}

void EventDispatcher::onCreate() {
    if (!s_instance)
        s_instance = this;
    else if (s_instance.get() != this)
        node().destroy();
}

EventDispatcher::ListenerId EventDispatcher::RegisterListener(EventID eventID, Callback callback) {
    // Ids come from one counter for all events, so a listener is removed with both its event and
    // its id.
    _listenersDict[eventID].emplace(++lastId, std::move(callback));
    return lastId;
}

bool EventDispatcher::isRegistered(EventID eventID, ListenerId listener) const {
    const auto entry = _listenersDict.find(eventID);
    return entry != _listenersDict.end() && entry->second.contains(listener);
}

void EventDispatcher::PostEvent(EventID eventID, Component& sender, const std::any& param) {
    const auto entry = _listenersDict.find(eventID);
    if (entry == _listenersDict.end()) return;
    // A copy, because a listener may register, remove or post while it runs.
    for (const auto listeners = entry->second; const auto& [id, callback] : listeners) {
        // The copy still holds listeners that an earlier callback has removed, and these must not
        // be called. One registered during the post is not in the copy and waits for the next
        // post.
        if (!isRegistered(eventID, id)) continue;
        try {
            callback(sender, param);
        } catch (const resources::MissingAsset&) {
            // A missing asset is not treated as a listener's failure: it leaves PostEvent, and the
            // remaining listeners are not called.
            throw;
        } catch (const std::exception& error) {
            log::error("A listener of event {} failed and was dropped: {}", static_cast<int>(eventID), error.what());
            // The listener would otherwise fail again on each post. Erasing is possible here
            // because the loop runs over the copy.
            RemoveListener(eventID, id);
        }
    }
}

void EventDispatcher::RemoveListener(EventID eventID, ListenerId listener) {
    const auto entry = _listenersDict.find(eventID);
    if (entry == _listenersDict.end()) return;
    entry->second.erase(listener);
    if (entry->second.empty()) _listenersDict.erase(entry);
}

void EventDispatcher::ClearAllListener() {
    _listenersDict.clear();
}

namespace EventDispatcherExtension {

EventDispatcher::ListenerId RegisterListener(Component& sender, EventID eventID, EventDispatcher::Callback callback) {
    return EventDispatcher::Instance().RegisterListener(
        eventID,
        [owner = Handle<Component>(sender), call = std::move(callback)](Component& from, const std::any& param) {
            // Once the owner has gone the callback does nothing, though its entry stays until it
            // is removed or all are cleared.
            if (owner) call(from, param);
        });
}

EventDispatcher::ListenerId RegisterListener(Component& sender, EventID eventID, std::function<void()> callback) {
    // The lambda takes two parameters, so it converts to Callback and reaches the overload above,
    // not this one again.
    return RegisterListener(sender, eventID, [call = std::move(callback)](Component&, const std::any&) { call(); });
}

void PostEvent(Component& sender, EventID eventID, const std::any& param) {
    EventDispatcher::Instance().PostEvent(eventID, sender, param);
}

} // namespace EventDispatcherExtension

} // namespace spellbough
