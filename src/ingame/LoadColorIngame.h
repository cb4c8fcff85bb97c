#pragma once

#include "board/BoardTheme.h"
#include "engine/render/Image.h"

namespace spellbough {

/// Chooses the theme of the current page, hands its colours to the board and puts its background behind the play area.
/// It has to be created before the board.
class LoadColorIngame : public Component {
public:
    /// The look of one page of levels.
    struct bgIngame : BoardTheme {
        std::string Name = "Back ground 1";
        Template GOBg;
    };

    static inline Handle<LoadColorIngame> instance;

    void Setbg();

    Handle<Node> Parentbg;
    /// The first takes the colour of empty cells and the second the main colour.
    Handle<Image> WordContainer, WordLinked;
    /// One for each page of the game.
    std::vector<bgIngame> ListbgIngame;
    bgIngame currentBgingame;
    /// What `WordContainer` shows under a dark theme.
    Art imagecontentBlack;

private:
    void onCreate() override;
};

} // namespace spellbough
