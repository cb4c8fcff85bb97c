#pragma once

#include "engine/ui/Text.h"

namespace spellbough {

/// Shows the play's time in the first Text at or below its node, which keeps its own content for the first second.
class TimeCountController : public Component {
    void onStart() override;
    void refresh(float currentTime);

    Handle<Text> text;
    /// The whole seconds last written.
    int lastTimeSpan = 0;
};

} // namespace spellbough
