/*
 * Sorts touches into taps and drags, and passes drags on to the pager's scroll view if there is a
 * pager above the node. OnPointerDown clears the flags, OnDrag sets them, and OnPointerClick reads
 * isDragged to decide whether the touch was a tap.
 */
#include "dictionary/DragDictionary.h"

namespace spellbough {

DragDictionary::DragDictionary() {
    clicked.connect([this](const PointerEvent&) { OnPointerClick(); });
    pressed.connect([this](const PointerEvent&) { OnPointerDown(); });
    released.connect([this](const PointerEvent&) { onFingerUp.emit(); });
    dragged.connect(*this, &DragDictionary::OnDrag);
    dragBegan.connect(*this, &DragDictionary::OnBeginDrag);
    dragEnded.connect(*this, &DragDictionary::OnEndDrag);
}

void DragDictionary::onStart() {
    draggableRoot = node().getInParents<ScrollSnapScroll>();
}

void DragDictionary::OnPointerClick() {
    if (!isTapped && !isDragged) onPress.emit();
    if (isOneTimeInteractable) isTapped = true;
}

void DragDictionary::OnPointerDown() {
    isDragged = currentDragFinished = false;
    onFingerDown.emit();
}

void DragDictionary::OnDrag(const PointerEvent& event) {
    const float dragX = std::abs(event.pressPosition.x - event.position.x);
    const float dragY = std::abs(event.pressPosition.y - event.position.y);
    // Distances run from the press position, not from the last event. With the default thresholds,
    // 20 pixels sideways is no longer a tap but does not move the pager; 31 pixels does. isDragged
    // is worked out afresh on each move, while currentDragFinished stays set until the next press.
    isDragged = dragX >= maxClickThresholdX || dragY >= maxClickThresholdY;
    if (!currentDragFinished && (dragX > maxDragThresholdX || dragY > maxDragThresholdY)) {
        currentDragFinished = true;
        onFingerUp.emit();
    }
    if (draggableRoot && currentDragFinished) rootView().dragged.emit(event);
}

void DragDictionary::OnBeginDrag(const PointerEvent& event) {
    if (draggableRoot) rootView().dragBegan.emit(event);
    if (rootOnBeginDrag) rootOnBeginDrag(event);
}

void DragDictionary::OnEndDrag(const PointerEvent& event) {
    if (draggableRoot) rootView().dragEnded.emit(event);
    if (rootOnEndDrag) rootOnEndDrag(event);
}

} // namespace spellbough
