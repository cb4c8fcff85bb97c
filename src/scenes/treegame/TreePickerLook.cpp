/*
 * Builds a strip of round portrait buttons at the canvas's top left, over a dim layer that closes
 * the picker when pressed. Each button carries the nodes "current", "normal" and "lock" for its
 * states. The dim layer starts inactive and also serves as the sign that the picker is open.
 */
#include "scenes/treegame/TreePickerLook.h"

#include "core/Records.h"
#include "core/SoundController.h"
#include "scenes/widgets/Widgets.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {
namespace {

using namespace widgets;

constexpr Vec2 portraitSize{128};
constexpr Vec2 stripSize{1100, 176};

void addCornerMark(Node& parent, const std::string& iconName, Color color) {
    Node& mark = disc(parent, "mark", {52, -48}, {52, 52}, color).node();
    mark.z = -1;
    icon(mark, iconName, {0, 0}, 36, palette::textOn(color));
}

Node& addTreeButton(Node& row, ListTreeController& picker, int id) {
    Node& node = row.addChild("_btnTree:" + std::to_string(id), {0, 0}, Vec2(stripSize.y));
    // The discs nest around the portrait of 128 units: gold at 148 leaves a rim of 10, cream at
    // 140 a rim of 6, and the lock's shade covers the portrait exactly.
    addCornerMark(disc(node, "current", {0, 0}, portraitSize + 20.f, palette::gold).node(), "check", palette::gold);
    disc(node, "normal", {0, 0}, portraitSize + 12.f, palette::cream);
    Node& portrait = picture(node, treePortrait(id), {0, 0}, portraitSize.x).circle().node();
    addCornerMark(disc(node, "lock", {0, 0}, portraitSize, palette::dim.withAlpha(0.5f)).node(), "lock",
                  palette::cream);

    auto& button = node.add<Button>();
    button.face = portrait;
    button.onClick(picker, [&picker, id] {
        SoundController::playOnce(&SoundClips::ButtonIn);
        picker._btnTree(id);
    });
    return node;
}

} // namespace

Art treePortrait(int IDTree) {
    return "treescreen/tree-" + std::to_string(IDTree);
}

ListTreeController& buildTreePicker(Node& canvas) {
    Node& root = layer(canvas, "picker");
    auto& picker = root.add<ListTreeController>();

    // A press anywhere else closes it.
    Node& outside = layer(root, "CloseBtnTree");
    outside.add<Image>(palette::dim.withAlpha(0.3f));
    outside.add<Button>().onClick(picker, &ListTreeController::pressOutside);
    autoplay(outside, clips::fadeIn());
    keepPressesAfterGone(outside);
    picker.whileOpen = outside.setActive(false);

    Node& row = pinned(root, "row", anchor::topLeft, {cornerInset + 10, -260});
    // The strip's left end is always off the screen.
    picker.PotisionXBgMin = (stripSize.y - stripSize.x) / 2;
    // With the strip centred on its position, the minimum of (176 - 1100) / 2 = -462 puts its
    // right end at 88, half a button beyond the first button's middle. Each further tree moves
    // that end by one buttonSpacing.
    picker.PotisionXBgMAx = picker.PotisionXBgMin + ListTreeController::buttonSpacing * (ListTree::treeCount - 1);
    picker.BackGround =
        row.addChild("strip", {picker.PotisionXBgMin, 0}, stripSize).add<Image>().fitted(Image::Fit::Stretch).circle();
    for (int id = 0; id < ListTree::treeCount; ++id) {
        // Both lists are filled in order of id, so one index finds a tree's strip picture and its
        // button.
        picker.listImageBg.emplace_back("treescreen/strip-" + std::to_string(id));
        picker.ListGOBtn.emplace_back(addTreeButton(row, picker, id));
    }
    return picker;
}

} // namespace spellbough
