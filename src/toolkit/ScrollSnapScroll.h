#pragma once

#include "engine/ui/ScrollView.h"
#include "toolkit/LayoutElement.h"

namespace spellbough {

/// Turns the horizontal ScrollView on its node into a pager: after a drag the content glides to a whole cell.
/// The content carries a GridLayout of one row, and each page a LayoutElement.
class ScrollSnapScroll : public Component {
public:
    int startingIndex = 0;
    /// Pages without end, by moving pages from one end of the row to the other.
    bool wrapAround = false;
    float lerpTimeMilliSeconds = 200;
    /// How far a slow drag must go to turn the page, in percent of a cell.
    float triggerPercent = 5;
    /// The speed above which any drag turns the page, in pixels a millisecond.
    float triggerAcceleration = 1;
    /// A glide has ended. Connect to these two after the pager is created: creation empties them.
    Signal<> onLerpComplete;
    /// With the cell that a snap or a jump has chosen.
    Signal<int> onRelease;

    /// The page that shows, counted as the row stood before any wrapping.
    int CurrentIndex() const;
    /// Jumps; a cell that does not exist is refused.
    void MoveToIndex(int newCellIndex);
    /// Glides.
    void SnapToIndex(int newCellIndex);
    void SnapToNext() { SnapToIndex(cellIndex + 1); }
    void SnapToPrev() { SnapToIndex(cellIndex - 1); }

    /// At the end of the row.
    void PushLayoutElement(LayoutElement& element);
    void PopLayoutElement();
    /// At the front of the row.
    void UnshiftLayoutElement(LayoutElement& element);
    void ShiftLayoutElement();
    int LayoutElementCount() const;
    /// The last cell that the content can rest on.
    int CalculateMaxIndex() const;
    /// The cells that a drag ending now would move.
    int CalculateScrollingAmount(const PointerEvent& data) const;

    void OnDrag(const PointerEvent& data);
    void OnEndDrag(const PointerEvent& data);

private:
    void onCreate() override;
    void onLateUpdate(float dt) override;

    float contentX() const { return content->anchoredPosition().x; }
    void setContentX(float x);
    float CalculateTargetPoisition(int index) const { return -cellSize.x * static_cast<float>(index); }
    /// How many cells the content stands away from its own.
    float dragOffset() const;
    void selectCell(int index);
    void renumberCells(int by);
    void resizeContent();
    void StartLerping();
    void WrapElementAround();

    /// Counts on across wraps, so it may leave the range of cells.
    int actualIndex = 0;
    int cellIndex = 0;
    Handle<ScrollView> scrollRect;
    /// Lets presses through during a glide.
    Handle<Node> canvasGroup;
    Handle<Node> content;
    Vec2 cellSize{1};
    bool indexChangeTriggered = false;
    bool isLerping = false;
    bool wrapsAfterGlide_ = false;
    double lerpStartedAt = 0;
    /// The content's x when the glide began, and where it will end.
    float releasedPosition = 0;
    float targetPosition = 0;
};

} // namespace spellbough
