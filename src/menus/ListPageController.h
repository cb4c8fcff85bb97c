#pragma once

#include "core/Records.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// The levels of the page that the level cursor is on, as tiles over that page's background.
class ListPageController : public Component {
public:
    /// Where the title goes and how large the tiles' area is.
    struct Layout {
        float titleY;
        Vec2 area;
    };
    static Layout layoutFor(std::size_t levelCount);

    void Open();
    void Close();
    void _btnBack();
    void _btnShop();

    /// Has an Animator with "Show" and "Hide".
    Handle<Node> btnBack;
    Handle<Node> btnShop;
    Handle<Text> txtShop;
    Handle<Node> Title;
    Handle<Node> bg;
    Handle<Text> txtTitle;
    Handle<Node> ParentItem;
    /// A tile, with an ItemPage.
    Template PrefabItemPage;
    /// The tiles' colour for each group.
    std::vector<Color> ListColor;
    /// How many tiles this opening has made. Each appears a little later than the one before.
    int index = 0;
    /// The tiles, in the order of their levels.
    std::vector<Handle<Node>> lisgo;
    Handle<Node> Content;

private:
    void buildList();
    Sequence showTiles(std::vector<LevelDataWord> levels);
    void addTile(const LevelDataWord& level);
    Sequence closing();
};

} // namespace spellbough
