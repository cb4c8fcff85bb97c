#pragma once

#include "toolkit/SubMultipleTouchController.h"
#include "tree/slicing/SliceController.h"

namespace spellbough {

/// Hands one finger at a time to the slicer, and reports each swipe that cut something.
class SliceDrag : public SubMultipleTouchController {
public:
    SliceDrag();

    bool isMatch(Vec2 /*screenPosition*/) override { return true; }

    Handle<SliceController> slice;

private:
    void hold(MultipleTouchController::Touch& finger);

    /// The finger that is slicing.
    const MultipleTouchController::Touch* touch = nullptr;
    int piecesCut_ = 0;
};

} // namespace spellbough
