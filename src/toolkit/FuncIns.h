#pragma once

#include "engine/scene/Node.h"

namespace spellbough::FuncIns {

/// Each builds a template and places it before its components are created.
Node& Instantiate(const Template& recipe);
/// Placed within `parent` as the template places it.
Node& Instantiate(const Template& recipe, Node& parent);
/// The position and the counterclockwise rotation are in the world.
Node& Instantiate(const Template& recipe, Vec2 position, float rotation);
Node& Instantiate(const Template& recipe, Vec2 position, float rotation, Node& parent);

/// Beside `sibling`, just before it.
Node& instantiateBefore(const Template& recipe, Node& sibling);

/// Gives `copy` the rectangle and the local placement of `source`.
void updateSameSize(const Node& source, Node& copy);

} // namespace spellbough::FuncIns
