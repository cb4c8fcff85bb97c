#pragma once

#include "core/Enums.h"
#include "engine/scene/Component.h"

#include <any>
#include <functional>
#include <map>
#include <vector>

namespace spellbough {

/// The event bus, on which screens announce panel changes without knowing who acts on them. It is made on first use
/// and goes with its scene, and its listeners go with it.
class EventDispatcher final : public Component {
public:
    using Callback = std::function<void(Component& sender, const std::any& param)>;
    /// Names one registration.
    using ListenerId = int;

    static EventDispatcher& Instance();

    ListenerId RegisterListener(EventID eventID, Callback callback);
    /// Calls the listeners in order of registration. One that throws is logged and dropped, and the rest still hear.
    void PostEvent(EventID eventID, Component& sender, const std::any& param = {});
    void RemoveListener(EventID eventID, ListenerId listener);
    void ClearAllListener();

private:
    void onCreate() override;
    bool isRegistered(EventID eventID, ListenerId listener) const;

    static inline Handle<EventDispatcher> s_instance;
    /// Ids only rise, so each inner map is in order of registration.
    std::map<EventID, std::map<ListenerId, Callback>> _listenersDict;
    ListenerId lastId = 0;
};

/// The bus as a component uses it.
namespace EventDispatcherExtension {

/// The callback may capture `sender`: it is not called once that is gone.
EventDispatcher::ListenerId RegisterListener(Component& sender, EventID eventID, EventDispatcher::Callback callback);
EventDispatcher::ListenerId RegisterListener(Component& sender, EventID eventID, std::function<void()> callback);
void PostEvent(Component& sender, EventID eventID, const std::any& param = {});

} // namespace EventDispatcherExtension

} // namespace spellbough
