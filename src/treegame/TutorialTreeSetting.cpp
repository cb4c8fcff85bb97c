/*
 * Shows the tutorial pages over a backdrop and, once the last page is confirmed, fades everything
 * out and loads the menu.
 */
#include "treegame/TutorialTreeSetting.h"

#include "core/ObjectTag.h"
#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "toolkit/PopupMotion.h"

namespace spellbough {

namespace {

constexpr float stepSeconds = 0.5f;

} // namespace

void TutorialTreeSetting::Show() {
    node().setActive(true);
    start(open());
}

Sequence TutorialTreeSetting::open() {
    node().child(0).alpha = 0;
    tween::fade(node().child(0), 1, stepSeconds);
    // The card stays hidden until the backdrop has faded in.
    node().child(1).setActive(false);
    co_await seconds(stepSeconds);
    growIn(node().child(1), stepSeconds, 0.5f);
    // Starts from the first page again, wherever IndexPanel was left.
    setactivePage(0);
}

Sequence TutorialTreeSetting::close() {
    tween::fade(node().child(0), 0, stepSeconds);
    tween::fade(node().child(1), 0, stepSeconds);
    tween::scale(node().child(1), 0, stepSeconds).ease(Ease::Linear);
    // Waits as long as the tweens run, or the scene change would cut them off.
    co_await seconds(stepSeconds);
    engine().scenes.load(ObjectTag::SceneMainMenu);
}

} // namespace spellbough
