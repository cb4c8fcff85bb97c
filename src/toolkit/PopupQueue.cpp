#include "toolkit/PopupQueue.h"

#include "engine/Engine.h"

#include <algorithm>

namespace spellbough {

void PopupQueue::watch(Handle<Node> popup) {
    watched.push_back(popup);
}

void PopupQueue::holdWhile(std::function<bool()> isHolding) {
    holds.push_back(std::move(isHolding));
}

bool PopupQueue::isClear() const {
    return !isAnyUp() && (line.empty() || isHeld());
}

// Something modal over the whole game, such as an advertisement, is up in every scene's queue.
bool PopupQueue::isAnyUp() const {
    if (engine().input.interfaceOnly) return true;
    return std::ranges::any_of(watched, [](const Handle<Node>& popup) { return popup && popup->activeInHierarchy(); });
}

bool PopupQueue::isHeld() const {
    return std::ranges::any_of(holds, [](const std::function<bool()>& isHolding) { return isHolding(); });
}

Sequence PopupQueue::turn(Wait delay) {
    // The place is taken before the delay, so that a popup that asked later comes later even with a shorter delay.
    const Place place(*this);
    if (delay.amount > 0) co_await delay;
    while (!place.isNext()) co_await nextFrame();
}

PopupQueue::Place::Place(PopupQueue& queue) : queue(&queue), ticket(queue.nextTicket++) {
    queue.line.push_back(ticket);
}

PopupQueue::Place::~Place() {
    if (queue) std::erase(queue->line, ticket);
}

// A queue that has gone with its scene keeps nobody waiting.
bool PopupQueue::Place::isNext() const {
    if (!queue) return true;
    return !queue->line.empty() && queue->line.front() == ticket && !queue->isAnyUp() && !queue->isHeld();
}

} // namespace spellbough
