#pragma once

#include "treegame/TreeTutorialPages.h"

namespace spellbough {

/// A replay of the tree tutorial's pages, which ends by loading the menu and changes nothing else.
/// Child 0 of its node is the backdrop and child 1 the card.
class TutorialTreeSetting : public TreeTutorialPages {
public:
    void Show();

private:
    void finishPages() override { start(close()); }
    Sequence open();
    Sequence close();
};

} // namespace spellbough
