#pragma once

#include "engine/anim/Animator.h"

namespace spellbough {

/// Settles the main screen's logo once it has come in, and marks the launch's first showing as over.
class LogoAnimation : public Component {
public:
    void Show();

    Handle<Animator> currentAmin;

private:
    void onEnable() override;
};

} // namespace spellbough
