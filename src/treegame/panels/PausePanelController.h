#pragma once

#include "engine/anim/Animator.h"
#include "treegame/panels/TimeStoppingPanel.h"

namespace spellbough {

/// The pause panel of a tree level. Its node's Animator runs in real time, has the state "Show" and gets the boolean
/// "show".
class PausePanelController : public TimeStoppingPanel {
public:
    void show() {
        anim().setBool("show", true);
        anim().play("Show");
        node().setActive(true);
    }

    void hide() { anim().setBool("show", false); }
    void deactive() { node().setActive(false); }

private:
    Animator& anim() const { return node().ensure<Animator>(); }
};

} // namespace spellbough
