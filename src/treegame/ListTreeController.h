#pragma once

#include "engine/anim/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// The tree picker. Closed, it shows the current tree's button; open, a row of all four. Choosing another unlocked
/// tree makes that the record's current one and loads the scene again.
class ListTreeController : public Component {
public:
    /// Between the buttons of the open row.
    static constexpr float buttonSpacing = 215;

    void _btnTree(int IDTree);
    void OpenBtnTree(float delay);
    void CloseBtnTree();
    /// A press around the open row closes it, once the row has come out.
    void pressOutside();
    /// Sets the opacity of every button.
    void change(float value);
    /// Sets the opacity of the current tree's button.
    void change1value(float value);

    /// By tree ID. The children of each are the current mark, the normal look, the tree's picture and the lock.
    std::vector<Handle<Node>> ListGOBtn;
    /// The strip behind the buttons, its x when open and when closed, and its picture for each tree.
    Handle<Image> BackGround;
    float PotisionXBgMAx = 0;
    float PotisionXBgMin = 0;
    std::vector<Art> listImageBg;
    /// The layer around the open row, which closes it. It is there from the opening until the row has closed.
    Handle<Node> whileOpen;
    bool isOpen = false;

private:
    void onStart() override;
    /// The strip and the buttons on it.
    Node& row() const;
    void setOpen(bool open);
    void slide(float stripX, float spacing, Ease ease) const;
    void fade(void (ListTreeController::*step)(float), float from, float to, float duration);
    Sequence slideOpen(float delay);
    Sequence slideClosed();

    Handle<Tween> fading;
};

} // namespace spellbough
