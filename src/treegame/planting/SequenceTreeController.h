#pragma once

#include "treegame/planting/TreeContainerController.h"

namespace spellbough {

/// A level's planting spots. Each new tree in the first one blocks the others and starts the play over.
/// Add it after the generators, so that it clears away the trees that they plant by themselves.
class SequenceTreeController : public Component {
public:
    void reset();

    /// At least one.
    std::vector<Handle<TreeContainerController>> spawners;

private:
    void onStart() override;
};

} // namespace spellbough
