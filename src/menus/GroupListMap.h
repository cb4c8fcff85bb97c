#pragma once

#include "core/Enums.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// One group's card in the browser. Child 0 is the header, whose own child 0 holds two Texts, the room number and the
/// group's name. The other children are the pages' tiles, in order.
class GroupListMap : public Component {
public:
    void Show();
    /// Ends by destroying the card and its background.
    void Close();

    std::vector<Handle<Node>> ListGOitem;
    int IDGroup = 0; ///< From 0.
    StatusLevel currentStatus = StatusLevel::Lock;
    int IDPageDuring = 0; ///< The page that the player has reached, from 0.
    Vec2 vectortg{1};     ///< The tiles' scale at rest.
    Handle<Node> parentListGO;
    Template bgGO;
    Handle<Node> tggo; ///< The background made from `bgGO`.

private:
    void onDestroy() override;
    void showHeader();
    void setUpTiles();
    Sequence opening();
    Sequence closing();
};

} // namespace spellbough
