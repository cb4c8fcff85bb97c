#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// The bonus-word panel: the bonus words found in this level, and how full the jar is.
/// Its node has an Animator with "Show" and "Hide".
class ExtraController : public Component {
public:
    /// One row of the list. It holds a Text.
    Template ItemWord;
    Handle<Node> parentItem;
    /// Shown in place of an empty list.
    Handle<Node> emptyNote;
    /// The bar toward the next reward, and its text.
    Handle<Image> Slide;
    Handle<Text> txtSlide;
    /// The picture of the reward.
    Handle<Node> RewardGO;

    void Initialize();
    void Open() { Initialize(); }
    void loadData();
    void UpdateSlideShow();
    void changeValueSlide(float a) { Slide->fillAmount = std::clamp(a, 0.f, 1.f); }
    void _btnBack();
    void Close();

private:
    void listWords();
    void showCount(int count);
    static void markBarUpToDate();
    Sequence updateSlideShow();
    Sequence hide();
};

} // namespace spellbough
