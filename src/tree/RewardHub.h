#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

class TreeGenerator;

/// What a tree needs of the scene's keeper of gifts. A scene without one grows a tree just for show.
class RewardHub : public Component {
public:
    /// The hub of the loaded scene. The subclass sets it when it is created.
    static inline Handle<RewardHub> current;

    /// False for a hub that only hosts a tree: that tree gets the full budget and touches no record.
    virtual bool grantsRewards() const = 0;
    /// The ID of the tree that the tree record has on show.
    virtual int shownTree() const = 0;
    /// Every living tile reports its start point here each frame.
    virtual void SetActiveReward(float X, float Y) = 0;

    /// The ID of the tree whose template this scene created.
    int currentLevel = 0;
    /// Regrowths left. Each tree planted takes one.
    int CountRePlayCutTree = 1;
    /// While set, the camera's introduction holds the markers and the tiles leave them alone.
    bool isCameraStart = false;
    /// The scene's generator: the first to run puts itself here.
    Handle<TreeGenerator> CurrrentTree;
};

} // namespace spellbough
