#pragma once

namespace spellbough {

class Node;

/// Lays out the notice that says progress is not being saved, over every scene, in the banner's strip along the
/// bottom, and the badge that it shrinks to. Presses go through both.
void addSaveNotice(Node& parent);

} // namespace spellbough
