/*
 * Follows the play's slash count through its change signal and rewrites the text at each report.
 */
#include "treegame/panels/SliceCountViewConroller.h"

#include "engine/scene/Node.h"
#include "treegame/GPC.h"

#include <fmt/core.h>

namespace spellbough {

void SliceCountViewConroller::onStart() {
    text = node().findFirst<Text>(Node::Search::All);
    auto& sliced = GPC::instance->playingProperties->sliced;
    sliced.onParamChanged.connect(*this, &SliceCountViewConroller::refresh);
    // Writes the present count without waiting for a change. A count of 7 shows as ": 07".
    refresh(sliced.param());
}

void SliceCountViewConroller::refresh(int currentSliced) {
    text->text = fmt::format(": {:02}", currentSliced);
}

} // namespace spellbough
