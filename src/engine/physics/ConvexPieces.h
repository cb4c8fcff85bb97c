#pragma once

#include "engine/Math.h"

#include <vector>

namespace spellbough {

/// The thinnest piece, and the farthest corner, that the physics library computes with reliably.
constexpr float thinnestPiece = 0.01f;
constexpr float farthestCorner = 1000;

/// Cuts outlines, as Collider::trace gives them, into triangles and trapezoids. Slivers are left out, so an outline
/// that is flat, tiny, huge or not a number gives none.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& corners, const std::vector<int>& counts);

} // namespace spellbough
