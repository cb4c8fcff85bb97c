#pragma once

#include "engine/anim/Animator.h"

namespace spellbough {

/// The panel that answers every new word: a sound for the length of the streak, its quest event, and a banner of
/// praise for a long word or the winning one.
class ComboController : public Component {
public:
    /// This is the player's newest level, where the panel stays a little longer.
    bool isShowCombo = false;
    /// The banner of praise.
    Handle<Animator> currentAnima;
    /// With the length of the streak, for the panel's content.
    Signal<int> streakShown;

    /// `isMustRun` asks for the banner even though the level goes on.
    void ShowComBoAll(int CountCombo, std::string_view word, bool isMustRun);
    /// A wrong word has ended the streak, which is shown no longer.
    void EndStreak() { streakShown.emit(0); }
    void Initialize();
    void HandleEvent(const std::string& event);
    void Open() { node().setActive(true); }
    void Close() { node().setActive(false); }
    void Back() { Close(); }

private:
    Sequence DelayShowPraise(int streak, bool isMustRun);
    Sequence DelayHidePanel();
    void showPraise();
};

} // namespace spellbough
