#pragma once

#include "toolkit/ScrollSnapScroll.h"

namespace spellbough {

/// Tells a tap on a dictionary page from a drag. The pager around the page hears every drag's start and end, but its
/// moves only once the finger has clearly set off, so a shaky tap leaves the page still.
class DragDictionary : public PointerTarget {
public:
    DragDictionary();

    /// The page answers one tap only.
    bool isOneTimeInteractable = false;
    Signal<> onPress;
    Signal<> onFingerDown;
    /// When the drag is handed over, and again when the finger lifts.
    Signal<> onFingerUp;
    /// A touch that moves less than this many pixels stays a tap.
    float maxClickThresholdX = 10;
    float maxClickThresholdY = 10;
    /// One that moves more than this goes to the pager.
    float maxDragThresholdX = 30;
    float maxDragThresholdY = 50;
    std::function<void(const PointerEvent&)> rootOnBeginDrag;
    std::function<void(const PointerEvent&)> rootOnEndDrag;

private:
    void onStart() override;
    void OnPointerClick();
    void OnPointerDown();
    void OnDrag(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    /// The pager listens to the scroll view on its node.
    ScrollView& rootView() const { return *draggableRoot->node().get<ScrollView>(); }

    bool isTapped = false;
    bool isDragged = false;
    bool currentDragFinished = false; ///< The drag has been handed over.
    Handle<ScrollSnapScroll> draggableRoot;
};

} // namespace spellbough
