#pragma once

#include "core/Records.h"
#include "engine/render/Image.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// One row of the quest panel: a quest's progress and reward, with Go, Claim or a mark that it is collected. The row of
/// a main quest moves on to the next of its kind once claimed.
class ItemQuestControl : public Component {
public:
    /// Shows the quest at `place` in the daily or the main list.
    void assign(bool daily, std::size_t place);
    void _btnClaim();
    void _btnGoQuest();

    /// A copy of the quest on show.
    ItemQuest current;
    Handle<Text> txtTitle;
    Handle<Text> txtValueGift;
    Handle<Image> slide;
    Handle<Text> txtSlide;
    Handle<Node> btnClaim;
    Handle<Node> btnGo;
    Handle<Node> Claimed;
    /// `current` has been put on show.
    Signal<> shown;

private:
    void onEnable() override;
    ItemQuest& record() const;
    void show();
    /// To the next main quest of this kind. With none left the row goes.
    void moveOn();

    bool isDaily = false;
    std::size_t placeInList = 0;
};

} // namespace spellbough
