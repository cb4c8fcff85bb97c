#pragma once

#include "core/Enums.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// A level tile that stands by itself: all its values are set by the scene, and it starts its level without the panel
/// switcher.
class MapController : public Component {
public:
    void _btnMapSelect();

    int IDMap = 0;   ///< The level's number.
    int IDGroup = 0; ///< From 0.
    Handle<Text> txID;
    StatusLevel currentStatus = StatusLevel::Lock;
    /// The three faces. `Normal` is the finished one.
    Handle<Node> Normal;
    Handle<Node> During;
    Handle<Node> Lock;

private:
    void onStart() override;
};

} // namespace spellbough
