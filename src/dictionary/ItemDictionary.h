#pragma once

#include "engine/ui/Text.h"

namespace spellbough {

/// One page of the level's dictionary. It gives up waiting for its definition after a while, but still shows one that
/// comes late. The node's second child is its loading marker.
class ItemDictionary : public Component {
public:
    std::string stringTit; ///< The word, shown as the title.
    std::string strContent;
    std::string sourceDictionary;
    Handle<Node> Logo;
    Handle<Text> txtTitl;
    Handle<Text> txtContent;
    Handle<Text> txtsourceDictionary;

    /// Shows the three texts above.
    void Setstring();
    Node& loadingMarker() const { return node().child(1); }

private:
    void onStart() override;
    void onUpdate(float dt) override;
    void show(std::string_view content, bool withTitle);

    double timeCurrent = 0; ///< When the wait began.
    bool isRun = false;     ///< The failure text has been shown.
};

} // namespace spellbough
