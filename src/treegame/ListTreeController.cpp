#include "treegame/ListTreeController.h"

#include "core/ObjectTag.h"
#include "engine/Engine.h"
#include "toolkit/PopupMotion.h"
#include "treegame/RewardController.h"

namespace spellbough {

namespace {

constexpr float slideSeconds = 0.5f;
constexpr float closeSeconds = 0.51f;

bool isCurrentTree(std::size_t index) {
    return std::cmp_equal(index, RewardController::instance->currrentValue.IDCurrentTree);
}

} // namespace

void ListTreeController::onStart() {
    const ListTree& record = RewardController::instance->currrentValue;
    for (std::size_t k = 0; k < std::min(record.ListDataTree.size(), ListGOBtn.size()); ++k) {
        const DataTree& tree = record.ListDataTree[k];
        const bool isMarked = tree.isActive && tree.IDTree == record.IDCurrentTree;
        const Node& button = ListGOBtn[k]->setActive(isCurrentTree(k));
        button.child(0).setActive(isMarked);
        button.child(1).setActive(!isMarked);
        button.child(2).setActive(true);
        button.child(3).setActive(!tree.isActive);
        if (isCurrentTree(k)) BackGround->art = listImageBg.at(k);
    }
    CloseBtnTree();
}

void ListTreeController::_btnTree(int IDTree) {
    if (!isOpen) return OpenBtnTree(0.25f);
    RewardController& hub = *RewardController::instance;
    const DataTree* tree = hub.findTree(IDTree);
    if (!tree) return;
    if (!tree->isActive || IDTree == hub.currentLevel) return CloseBtnTree();
    hub.currrentValue.IDCurrentTree = IDTree;
    hub.SaveData();
    engine().scenes.load(ObjectTag::SceneKnowlegest);
}

void ListTreeController::OpenBtnTree(float delay) {
    setOpen(true);
    start(slideOpen(delay));
}

void ListTreeController::CloseBtnTree() {
    setOpen(false);
    start(slideClosed());
}

void ListTreeController::pressOutside() {
    // Until the row has come out, it is the second click of a quick double click on the button that opened it.
    if (isOpen && row().blocksPointer) CloseBtnTree();
}

Node& ListTreeController::row() const {
    return *BackGround->node().parent();
}

void ListTreeController::setOpen(bool open) {
    // Also when opening, or a closing still under way would hide the row that has just slid out.
    stopAll();
    const bool wasOpen = std::exchange(isOpen, open);
    // The row takes no presses while it moves; the layer around it takes them and does nothing. Closed, the current
    // tree's button opens it.
    if (open || wasOpen) dropPresses(row());
    if (open) {
        tween::cancel(*whileOpen);
        whileOpen->setActive(true).alpha = 1;
    }
    if (!open && !wasOpen) whileOpen->setActive(false);
}

Sequence ListTreeController::slideOpen(float delay) {
    takePressesOnceIn(row(), delay + slideSeconds, MotionTime::Real);
    co_await realSeconds(delay);
    for (const auto& button : ListGOBtn) button->setActive(true);
    slide(PotisionXBgMAx, buttonSpacing, Ease::OutBack);
    fade(&ListTreeController::change, 0, 1, slideSeconds);
}

Sequence ListTreeController::slideClosed() {
    slide(PotisionXBgMin, 0, Ease::InBack);
    fade(&ListTreeController::change, 1, 0, 0.45f);
    tween::fade(*whileOpen, 0, closeSeconds).realTime();
    co_await realSeconds(closeSeconds);
    for (std::size_t k = 0; k < ListGOBtn.size(); ++k) ListGOBtn[k]->setActive(isCurrentTree(k));
    fade(&ListTreeController::change1value, 0, 1, 0.25f);
    // The layer around the row goes once the row has gone, and keeps the presses at its place a moment longer.
    whileOpen->setActive(false);
    takePressesOnceIn(row(), 0, MotionTime::Real);
}

void ListTreeController::slide(float stripX, float spacing, Ease ease) const {
    tween::moveX(BackGround->node(), stripX, slideSeconds).ease(ease);
    for (std::size_t k = 0; k < ListGOBtn.size(); ++k)
        tween::moveX(*ListGOBtn[k], spacing * static_cast<float>(k), slideSeconds).ease(ease);
}

void ListTreeController::fade(void (ListTreeController::*step)(float), float from, float to, float duration) {
    if (fading) fading->cancel();
    (this->*step)(from);
    fading = tween::value(*this, from, to, duration, std::bind_front(step, this)).realTime();
}

void ListTreeController::change(float value) {
    for (const auto& button : ListGOBtn) button->alpha = value;
}

void ListTreeController::change1value(float value) {
    for (std::size_t k = 0; k < ListGOBtn.size(); ++k) {
        if (isCurrentTree(k)) ListGOBtn[k]->alpha = value;
    }
}

} // namespace spellbough
