#pragma once

#include "core/Enums.h"
#include "engine/render/Image.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// One letter tile of the wheel.
class WordController : public Component {
public:
    KeyWord currentCode = KeyWord::Null;
    Handle<Text> text;
    /// The disc behind the letter, shown while the tile is selected.
    Handle<Image> selection;
    /// The radius of the round area that catches the finger, in the tile's own units, as the selection disc is drawn.
    float hitRadius = 0;
    /// The tile is part of the swipe in progress, at this place in it counted from 1.
    bool isClick = false;
    int indexClick = 0;
    /// Where a shuffle sends the tile.
    Vec2 NewPosition{0};
    Color colorText;

    Vec2 screenPosition() const;
    /// `hitRadius` on the screen, as the tile is drawn now.
    float screenHitRadius() const;
    void select(int place);
    void deselect();
    void RunSwap(float time);

private:
    void onStart() override;
    Sequence Swapnew(float time);
};

} // namespace spellbough
