#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// Gives a screen's notification button something to call. It shows nothing.
class NotificationController : public Component {
public:
    void Show() {}
};

} // namespace spellbough
