#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace spellbough {

class DailyGiftController;

/// The foil over the daily card's reward. While the pointer is held it leaves a mark wherever it passes over this
/// node's rectangle, and enough marks uncover the reward. Every activation starts with a whole foil.
class ScratchEfController : public Component {
public:
    static constexpr int marksToUncover = 20;

    /// With the new mark's position in the world.
    Signal<Vec2> scratched;

    Template maskPrefab; ///< One mark.
    Handle<DailyGiftController> currrent;
    /// Shows how to scratch, once ever, to a player who hesitates.
    Handle<Node> hint;
    bool isPressed = false;
    int count = 0;
    double time = 0; ///< The game time of the last activation.
    std::vector<Handle<Node>> ListGo;

private:
    void onEnable() override;
    void onUpdate(float dt) override;
    bool isCoveredAt(Vec2 screenPosition) const;
    void scratchAt(Vec2 point);
    void placeMark(Vec2 point);
    void offerHint();

    bool isHintDecided = false;
};

} // namespace spellbough
