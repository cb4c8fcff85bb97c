#pragma once

#include "core/Enums.h"
#include "engine/render/Art.h"

namespace spellbough::widgets {

/// The picture of gold or of a kind of hint.
inline Art giftArt(TypeGift gift) {
    switch (gift) {
    case TypeGift::HintRandom:
    case TypeGift::SaleHintRandom: return "ui/hint_random";
    case TypeGift::HintPick:
    case TypeGift::SaleHintPick: return "ui/hint_pick";
    case TypeGift::HintGreat:
    case TypeGift::SaleHintGreat: return "ui/hint_great";
    case TypeGift::Gold: break;
    }
    return "ui/coin";
}

} // namespace spellbough::widgets
