#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace spellbough {

/// The popups of one scene that come up by themselves take their turns here, one after the other in the order that
/// they asked, so that none opens over another. A popup waits its own delay and then until nothing that the queue
/// watches is up: the popups themselves and the panels that the player opens. It also waits while something holds
/// the queue, such as a stroke that a finger is drawing: the stroke ends first, and the popup comes after it. The wheel
/// of the word scene reads `isClear()` and takes no swipe while a popup is up or on its way.
class PopupQueue : public Component {
public:
    /// Counts the node as a popup or panel that is up while it is active.
    void watch(Handle<Node> popup);
    /// Holds back every popup's turn while `isHolding` says so. What holds the queue goes on meanwhile: the popups
    /// that wait for it do not count against `isClear()`.
    void holdWhile(std::function<bool()> isHolding);
    /// Nothing watched is up, and no popup waits for its turn unless it waits for what holds the queue.
    bool isClear() const;
    /// Something watched is up, or something modal over the whole game (`Input::interfaceOnly`).
    bool isAnyUp() const;
    /// Waits the popup's own delay, then for its turn. Without a delay, a popup whose turn it is goes on at once. The
    /// popup opens in the step that this ends, so that the next in line waits for it. A wait that is stopped gives up
    /// its place.
    Sequence turn(Wait delay = {});

private:
    /// A popup's place in the line, for as long as it waits, however the wait ends.
    class Place {
    public:
        explicit Place(PopupQueue& queue);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        bool isNext() const;

    private:
        Handle<PopupQueue> queue;
        long long ticket;
    };
    bool isHeld() const;

    std::vector<Handle<Node>> watched;
    std::vector<std::function<bool()>> holds;
    std::vector<long long> line; ///< The tickets of the popups that wait, first in line first.
    long long nextTicket = 0;
};

} // namespace spellbough
