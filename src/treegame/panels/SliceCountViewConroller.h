#pragma once

#include "engine/ui/Text.h"

namespace spellbough {

/// Shows the play's slashes in the first Text at or below its node.
class SliceCountViewConroller : public Component {
    void onStart() override;
    void refresh(int currentSliced);

    Handle<Text> text;
};

} // namespace spellbough
