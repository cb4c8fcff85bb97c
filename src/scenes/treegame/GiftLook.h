#pragma once

#include "engine/render/Art.h"
#include "treegame/RewardController.h"

namespace spellbough {

/// Adds a picture afloat in a glowing bubble, about 150 canvas units across.
Node& giftBubble(Node& parent, Art art, Vec2 position);
/// Adds the seed in its rays of light.
Node& shiningSeed(Node& parent, Vec2 position);

/// Gives the hub its four gifts and its seed.
void giveGiftTemplates(RewardController& hub);
/// Adds the queue of toasts, which show near the top of the canvas.
GiftTreeController& buildToasts(Node& canvas);

} // namespace spellbough
