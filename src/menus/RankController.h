#pragma once

#include "engine/ui/Button.h"

#include <vector>

namespace spellbough {

/// The prompt that asks the player to rate the game. Five stars lead to the store page and fewer to a thank-you.
/// Tapping any star, or declining twice, stops it for good.
/// Its node's children are the dim layer, the rate dialog and the thank-you dialog.
class RankController : public Component {
public:
    static constexpr int mostStars = 5;

    void Initialize();

    /// With the number of stars, from 1.
    void btnStar(int index);
    void btnRate();
    void _btnClose();
    void CloseNorate();

    /// Child 0 of each star is its lit mark.
    std::vector<Handle<Node>> ListStar;
    Handle<Button> btnRateGO;
    int IndexStar = 0;
    bool isShowTks = false; ///< The thank-you dialog has been shown.
    bool isRate = false;    ///< The player went to the store page.

private:
    Node& rateDialog() const { return node().child(1); }
    Node& thanksDialog() const { return node().child(2); }

    Sequence open();
    Sequence showThanks();
    Sequence close(Handle<Node> dialog);
};

} // namespace spellbough
