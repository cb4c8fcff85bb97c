#pragma once

namespace spellbough {

class Node;

/// Lays out the notice that says progress is not being saved, over every scene, in the banner's strip along the
/// bottom, which no control of any screen uses: it never covers the wheel or a button, and presses go through it.
void addSaveNotice(Node& parent);

} // namespace spellbough
