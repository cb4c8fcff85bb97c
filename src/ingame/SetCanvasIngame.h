#pragma once

#include "engine/ui/Canvas.h"

namespace spellbough {

/// Fits the word game's canvas to the screen: to the width of one narrower than 9:16, to the height of a wider one.
class SetCanvasIngame : public Component {
public:
    static inline Handle<SetCanvasIngame> instance;

    Handle<Canvas> canvas;
    bool isLongCanvas = false;

private:
    void onCreate() override;
};

} // namespace spellbough
