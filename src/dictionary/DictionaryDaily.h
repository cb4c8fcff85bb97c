#pragma once

#include "dictionary/DictionaryPanel.h"
#include "engine/ui/Text.h"

namespace spellbough {

/// The definition of the word of the day. It shows what is cached at once, and asks the service again all the same.
class DictionaryDaily final : public DictionaryPanel {
public:
    Handle<Text> TxtTile; ///< The title above the card.
    Handle<Text> txtContent;
    Handle<Text> txtTitleincontent;
    Handle<Text> txtSourceDic;
    Handle<Node> goSourceDic;   ///< The row that names the source.
    Handle<Node> ParenLoadding; ///< The loading marker.

    /// Opens the panel, afresh if it is open or closing.
    void ShowDic(const std::string& word);
    void _Close();
    void SetstringNew(const std::string& word) override;

private:
    void onUpdate(float dt) override;
    void showWithoutDefinition(std::string_view message, bool loading);
    /// The popup's child 1, under its dim layer.
    Node& card() { return node().child(1); }

    std::string stringContent; ///< The definition on show, if any.
    double timeCurrent = 0;    ///< When the wait began.
    bool isRun = false;        ///< The failure text has been shown.
};

} // namespace spellbough
