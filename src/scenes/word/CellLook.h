#pragma once

#include "engine/scene/Node.h"

/// The templates of the answer grid. They fit whatever size the grid gives them.
namespace spellbough::cellLook {

Template letterCell();
Template gap();
/// A letter on its way from the word strip into its cell.
Template flyingLetter();
Template challengeCoin();
/// Points out a challenge coin during its introduction.
Template challengeMarker();

} // namespace spellbough::cellLook
