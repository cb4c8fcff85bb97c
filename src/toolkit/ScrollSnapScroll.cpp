/*
 * Turns a scroll view into a row of equal cells that comes to rest on a cell. A drag only moves
 * the content; its end picks a cell by speed or distance, and StartLerping sets up a glide that
 * onLateUpdate carries out. cellIndex is the place in the row as it now stands, while actualIndex
 * adds up the steps taken and is untouched by renumbering. With wrapAround, cells move from one
 * end of the row to the other once a glide has arrived. Code that adds, removes or moves cells
 * must renumber where needed and then call resizeContent.
 */
#include "toolkit/ScrollSnapScroll.h"

#include "engine/Engine.h"
#include "engine/ui/GridLayout.h"

namespace spellbough {

namespace {

constexpr float millisecondsPerSecond = 1000;
constexpr float arrivalTolerance = 0.001f;

/// Deactivated as well, so that the row counts without it at once.
void discard(LayoutElement& element) {
    element.node().setActive(false).destroy();
}

} // namespace

void ScrollSnapScroll::onCreate() {
    actualIndex = cellIndex = startingIndex;
    onLerpComplete.clear();
    onRelease.clear();
    scrollRect = node().get<ScrollView>();
    canvasGroup = node();
    content = scrollRect->content;
    cellSize = Handle<GridLayout>(content->get<GridLayout>())->cellSize;

    // The glide takes the place of the view's own coasting, and positions count from the left edge.
    scrollRect->inertia = false;
    if (wrapAround) scrollRect->bounded = false;
    content->setAnchors({0, content->anchorMin().y}, {0, content->anchorMax().y}).setPivot({0, content->pivot().y});
    // The wheel would leave the content between two pages.
    scrollRect->scrolled.clear();
    scrollRect->dragged.connect(*this, &ScrollSnapScroll::OnDrag);
    scrollRect->dragEnded.connect(*this, &ScrollSnapScroll::OnEndDrag);

    resizeContent();
    setContentX(CalculateTargetPoisition(cellIndex));
    if (startingIndex < LayoutElementCount()) MoveToIndex(startingIndex);
}

// The remainder keeps its sign in C++, so the count is added before a second one: with 5 cells, -1
// becomes 4 and 7 becomes 2.
int ScrollSnapScroll::CurrentIndex() const {
    const int count = LayoutElementCount();
    return count == 0 ? actualIndex : (actualIndex % count + count) % count;
}

int ScrollSnapScroll::LayoutElementCount() const {
    int count = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        if (content->child(i).active() && content->child(i).get<LayoutElement>()) ++count;
    }
    return count;
}

// The highest index that still fills the view: 5 cells of 100 in a view of 300 give 2. The
// tolerance lets a width of 299.9999 still count as 3 cells. The result is negative when the view
// holds more cells than there are.
int ScrollSnapScroll::CalculateMaxIndex() const {
    const float cellsInView = cellSize.x > 0 ? (node().size().x + arrivalTolerance) / cellSize.x : 0;
    return LayoutElementCount() - static_cast<int>(cellsInView);
}

// Jumps without a glide. An index out of range keeps the present cell, yet the signal is sent and
// the content is put back in place. A glide under way then has equal ends and completes at its
// next update.
void ScrollSnapScroll::MoveToIndex(int newCellIndex) {
    if (newCellIndex >= 0 && newCellIndex <= CalculateMaxIndex()) selectCell(newCellIndex);
    onRelease.emit(cellIndex);
    releasedPosition = targetPosition = CalculateTargetPoisition(cellIndex);
    setContentX(releasedPosition);
}

void ScrollSnapScroll::SnapToIndex(int newCellIndex) {
    const int last = std::max(CalculateMaxIndex(), 0);
    wrapsAfterGlide_ = wrapAround && last > 0;
    // When wrapping, the index may lie outside the row until WrapElementAround has moved cells to
    // meet it.
    selectCell(wrapsAfterGlide_ ? newCellIndex : std::clamp(newCellIndex, 0, last));
    onRelease.emit(cellIndex);
    StartLerping();
}

void ScrollSnapScroll::OnDrag(const PointerEvent& data) {
    const float milliseconds = engine().time.delta * millisecondsPerSecond;
    // A move of 24 in a frame of 16 ms is a speed of 1.5. One fast enough frame marks the whole
    // drag, even if the finger slows down before it lets go.
    if (milliseconds > 0 && std::abs(data.delta.x) / milliseconds > triggerAcceleration) indexChangeTriggered = true;
}

void ScrollSnapScroll::OnEndDrag(const PointerEvent& data) {
    // The exchange comes first so that the mark is cleared at every release. A drag that was
    // neither fast nor far glides back to the same cell.
    if (!std::exchange(indexChangeTriggered, false) && dragOffset() * 100 <= triggerPercent) return StartLerping();
    const int direction = data.pressPosition.x > data.position.x ? 1 : -1;
    SnapToIndex(cellIndex + direction * CalculateScrollingAmount(data));
}

// With a triggerPercent of 30, a drag of 1.2 cells moves 1 and a drag of 1.4 moves 2. Below one
// whole cell the answer is always 1, as OnEndDrag has already decided that the drag counts.
int ScrollSnapScroll::CalculateScrollingAmount(const PointerEvent& /*data*/) const {
    const float whole = std::floor(dragOffset());
    const bool goesOn = whole == 0 || (dragOffset() - whole) * 100 > triggerPercent;
    return static_cast<int>(whole) + (goesOn ? 1 : 0);
}

void ScrollSnapScroll::StartLerping() {
    releasedPosition = contentX();
    targetPosition = CalculateTargetPoisition(cellIndex);
    lerpStartedAt = engine().time.realNow;
    // The row takes no presses while it glides; onLateUpdate gives them back on arrival.
    canvasGroup->blocksPointer = false;
    isLerping = true;
}

void ScrollSnapScroll::onLateUpdate(float /*dt*/) {
    if (!isLerping) return;
    const float elapsed = static_cast<float>(engine().time.realNow - lerpStartedAt) * millisecondsPerSecond;
    // A glide time of zero ends up at 1 here and is never divided by.
    const float share = elapsed < lerpTimeMilliSeconds ? elapsed / lerpTimeMilliSeconds : 1;
    setContentX(std::lerp(releasedPosition, targetPosition, share));
    if (std::abs(contentX() - targetPosition) >= arrivalTolerance) return;
    isLerping = false;
    canvasGroup->blocksPointer = true;
    // Taken and cleared before the signal, since a listener may start another glide that sets it
    // anew.
    const bool wraps = std::exchange(wrapsAfterGlide_, false);
    onLerpComplete.emit();
    if (wraps) WrapElementAround();
}

// Goes round again after a long drag, which would otherwise come to rest beyond the row.
void ScrollSnapScroll::WrapElementAround() {
    const int last = CalculateMaxIndex();
    // Only a cell at either end, or beyond it, needs moving; one in between already has neighbours
    // on both sides.
    if (last <= 0 || (cellIndex > 0 && cellIndex < last)) return;
    do {
        const auto elements = content->findAll<LayoutElement>();
        if (elements.empty()) return;
        if (cellIndex <= 0) {
            elements.back()->node().setSiblingIndex(0);
            renumberCells(1);
        } else {
            elements.front()->node().bringToFront();
            renumberCells(-1);
        }
    } while (cellIndex < 0 || cellIndex > last);
    resizeContent();
}

void ScrollSnapScroll::PushLayoutElement(LayoutElement& element) {
    element.node().setParent(content.get(), Node::Keep::Local);
    resizeContent();
}

void ScrollSnapScroll::UnshiftLayoutElement(LayoutElement& element) {
    element.node().setParent(content.get(), Node::Keep::Local);
    element.node().setSiblingIndex(0);
    renumberCells(1);
    resizeContent();
}

void ScrollSnapScroll::PopLayoutElement() {
    const auto elements = content->findAll<LayoutElement>();
    if (elements.empty()) return;
    // Removing a cell lowers the highest index by one, so a row at its end steps back before the
    // cell goes.
    if (cellIndex > 0 && cellIndex == CalculateMaxIndex()) targetPosition = CalculateTargetPoisition(--cellIndex);
    discard(*elements.back());
    resizeContent();
}

void ScrollSnapScroll::ShiftLayoutElement() {
    auto* first = content->findFirst<LayoutElement>();
    if (!first) return;
    discard(*first);
    // At cell 0 the following cell slides into the place of the removed one, so the index stays.
    if (cellIndex > 0) renumberCells(-1);
    resizeContent();
}

void ScrollSnapScroll::setContentX(float x) {
    content->setAnchoredPosition({x, content->anchoredPosition().y});
}

// The distance from the selected cell's resting place, in cells and without a sign: 130 away with
// cells of 100 is 1.3.
float ScrollSnapScroll::dragOffset() const {
    return cellSize.x > 0 ? std::abs(contentX() - CalculateTargetPoisition(cellIndex)) / cellSize.x : 0;
}

void ScrollSnapScroll::selectCell(int index) {
    actualIndex += index - cellIndex;
    cellIndex = index;
}

// Keeps the same page in view when cells have come or gone before it.
void ScrollSnapScroll::renumberCells(int by) {
    cellIndex += by;
    // Both ends of the glide shift with the content, so one under way goes on without a jump.
    releasedPosition += CalculateTargetPoisition(by);
    targetPosition += CalculateTargetPoisition(by);
    setContentX(contentX() + CalculateTargetPoisition(by));
}

// Lays the row out at once: the grid's own turn in this frame may have passed.
void ScrollSnapScroll::resizeContent() {
    content->setSize({cellSize.x * static_cast<float>(LayoutElementCount()), content->size().y});
    if (auto* grid = content->get<GridLayout>()) grid->arrange();
}

} // namespace spellbough
