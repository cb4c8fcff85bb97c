#pragma once

#include "board/BoardTheme.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// All that the board knows of the screens around it. They fill in the fields and listen to the signals; the board
/// plays on when any of them is left unwired. It is the first component of the word scene to be created.
class BoardLinks : public Component {
public:
    static inline Handle<BoardLinks> instance;

    /// Must be set before the level is set up.
    BoardTheme theme;
    /// The screen is narrower than 9:16.
    bool isLongCanvas = false;
    /// The bonus jar. Its Animator has the state "AddWord".
    Handle<Node> btnWordBonus;
    /// The coin on the shop button, where every coin flight ends.
    Handle<Node> coinIcon;
    /// Gold that is already stored while its coins are still in the air. The counter leaves it out.
    int goldInFlight = 0;

    /// The counters have changed.
    Signal<> updateUIGamePlay;
    /// A step of the gold counter's count-up.
    Signal<int> changeValueGold;
    /// With the world position that a coin flight is about to aim at.
    Signal<Vec2> aimedAtShop;
    /// A word was found, so the dictionary has something to show.
    Signal<> ShowbtnDic;
    /// The player seems stuck.
    Signal<> iUpdateWarning;
    /// A cell was pressed on the pick-a-cell overlay, which has closed itself.
    Signal<> pickOverlayClosed;
    /// The grid of a won level has left the screen.
    Signal<> ShowWin;
    /// Challenge coins are on the board and have never been introduced.
    Signal<> OpenpanelChallegne;
    /// An answer was swiped on level 1.
    Signal<> CloseLevel1Step1;
    /// A bonus word has landed in the jar.
    Signal<> OpenWordBonus;
    /// The gift-box popup.
    struct {
        /// The jar is full: open with this much gold.
        Signal<int> Show;
    } PanelGoldGift;

    /// Where coins should fly to, in the world.
    Vec2 aimAtShop() const {
        const Vec2 target = coinIcon ? coinIcon->worldPosition() : Vec2(0);
        aimedAtShop.emit(target);
        return target;
    }

private:
    void onCreate() override {
        if (!instance) instance = this;
    }
};

} // namespace spellbough
