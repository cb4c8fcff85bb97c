/*
 * Follows the play's time through its change signal, but writes the text only when the whole
 * second differs.
 */
#include "treegame/panels/TimeCountController.h"

#include "engine/scene/Node.h"
#include "toolkit/FuncStr.h"
#include "treegame/GPC.h"

namespace spellbough {

void TimeCountController::onStart() {
    text = node().findFirst<Text>(Node::Search::All);
    auto& time = GPC::instance->playingProperties->time;
    time.onParamChanged.connect(*this, &TimeCountController::refresh);
    refresh(time.param());
}

void TimeCountController::refresh(float currentTime) {
    const auto whole = static_cast<int>(currentTime);
    // Going from 3.2 to 3.9 keeps the whole second at 3 and writes nothing; reaching 4.0 writes
    // again.
    if (std::exchange(lastTimeSpan, whole) != whole) text->text = ": " + FuncStr::secondsToString(whole);
}

} // namespace spellbough
