#pragma once

#include "engine/render/Image.h"

namespace spellbough {

/// A page's background as one picture on a canvas, sized to the screen.
class ListLevelBackGroundInGame : public Component {
public:
    static inline Handle<ListLevelBackGroundInGame> instance;

    void OpenBG();
    /// Opens without the picture.
    void OpenBgIngame();
    void Close();

    Handle<Image> imageBg;
    /// One for each page of the game.
    std::vector<Art> ListImage;

private:
    void onCreate() override;
};

} // namespace spellbough
