#pragma once

#include "engine/ui/PointerTarget.h"

namespace spellbough {

/// A node that acts when clicked. Name the node after the handler it calls ("_btnHint", "_btnClaim:2"): scripts press
/// it by that name. Disabled or not interactable, it still swallows presses.
class Button : public PointerTarget {
public:
    Button();

    /// `action` is a callable or a method of `owner`, without arguments.
    template <class Owner, class Action>
    Button& onClick(Owner& owner, Action action) {
        activated.connect(owner, std::move(action));
        return *this;
    }

    /// What scripts call the button: `handlerName`, or the node's name when that is empty.
    const std::string& name() const { return handlerName.empty() ? node().name : handlerName; }
    bool isUsable() const { return isRunning() && interactable; }

    std::string handlerName;
    bool interactable = true;
    /// Dips while pressed. A child of its own, so that the button's node stays free for other animations.
    Handle<Node> face;
    Signal<> activated;

private:
    void onDisable() override;
    void showPressed(bool down);
};

} // namespace spellbough
