#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// The pages of the tree tutorial and the buttons that turn them, shared by its first showing and its replay.
class TreeTutorialPages : public Component {
public:
    void btnNextTut();
    void btnBackTut();
    /// Turns the page, or on the last one ends the tutorial.
    void btnOk();

    /// The page on show.
    int IndexPanel = 0;
    std::vector<Handle<Node>> ListPanelTutol;
    /// A marker for each page. Child 0 is its idle look and child 1 its current one.
    std::vector<Handle<Node>> listGOPage;

protected:
    void setactivePage(int id);
    virtual void finishPages() = 0;

private:
    bool isOnLastPage() const { return IndexPanel + 1 >= std::ssize(ListPanelTutol); }
};

} // namespace spellbough
