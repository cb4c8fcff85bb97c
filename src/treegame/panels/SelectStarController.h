#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"

namespace spellbough {

struct LevelInitializeProperty;

/// The popup that shows a level's limits and earned stars before it is played. Its node's Animator gets the boolean
/// "show" and the number "star".
class SelectStarController : public Component {
public:
    /// `level` has its challenges filled in. The star texts are not shown.
    void popupSelectStar(std::function<void(int star)> onPlay, const LevelInitializeProperty& level,
                         const std::vector<std::string>& descibeStar1 = {});
    void show() { anim().setBool("show", true); }
    void hide() { anim().setBool("show", false); }
    void setCurrentStar(int starID);
    /// Acts once for each opening.
    void playButton();
    void deactive() { node().setActive(false); }

private:
    Animator& anim() const { return node().ensure<Animator>(); }

    std::function<void(int)> onLevelStarSelected;
    int currentStar = 0;
};

} // namespace spellbough
