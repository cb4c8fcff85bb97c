#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// The look of one word's entry, the same in both dictionary popups: the word, its definitions in a well that
/// scrolls, and who they are by. It starts out loading.
struct DefinitionSheet {
    Text& title;
    Text& content;
    ScrollView& scroller;
    Node& loadingMarker;
    Node& sourceRow;
    Text& source;
};

/// Fills an empty node of the given size. The loading marker is its second child.
DefinitionSheet buildDefinitionSheet(Node& sheet, Vec2 size, Color accent);

} // namespace spellbough
