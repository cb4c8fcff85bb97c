/*
 * Feeds one finger's touch to the SliceController and emits a single addSlice per swipe, however
 * many pieces that swipe cut.
 */
#include "tree/slicing/SliceDrag.h"

#include "tree/TreeEvents.h"

namespace spellbough {

SliceDrag::SliceDrag() {
    registerNewTouch = [this](MultipleTouchController::Touch& finger) { hold(finger); };
}

void SliceDrag::hold(MultipleTouchController::Touch& finger) {
    // Other fingers get no handlers while one is held; onTouchEnd clears touch so that the next
    // can slice.
    if (touch) return;
    touch = &finger;
    piecesCut_ = 0;
    finger.onTouchStart = [this](Vec2 position) {
        slice->pointEnter(position);
        piecesCut_ += slice->pointDragging(position);
    };
    finger.onDragging = [this](Vec2 position) { piecesCut_ += slice->pointDragging(position); };
    finger.onTouchEnd = [this](Vec2 position) {
        slice->pointEnd(position);
        touch = nullptr;
        if (piecesCut_ != 0) treeEvents().addSlice.emit();
    };
}

} // namespace spellbough
