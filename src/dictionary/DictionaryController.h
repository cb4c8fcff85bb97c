#pragma once

#include "dictionary/DictionaryPanel.h"
#include "dictionary/ItemDictionary.h"
#include "toolkit/ScrollSnapScroll.h"

namespace spellbough {

/// The dictionary of the word scene: a popup with a page for every word found so far in the level. The pages exist
/// only while it is open.
class DictionaryController final : public DictionaryPanel {
public:
    /// One page, with an ItemDictionary and a LayoutElement.
    Template PrefabContent;
    /// The pager's content.
    Handle<Node> parentItemConten;
    /// One page marker, and where the markers go.
    Template PrefabItemPage;
    Handle<Node> parentItemPage;
    Handle<Node> btnNext;
    Handle<Node> btnBack;
    /// The row of markers.
    Handle<Node> GridPageGo;

    /// The words found so far, as the board holds them.
    std::function<std::vector<std::string>()> foundWords;
    /// The panel is gone, however it was closed.
    Signal<> closed;

    /// Opens the panel, afresh if it is open or closing.
    void Initialize();
    /// Does nothing unless the panel is open.
    void Close();
    void _btnClosePanel();
    void SetstringNew(const std::string& word) override;

private:
    ScrollSnapScroll& pager() const { return *parentItemConten->getInParents<ScrollSnapScroll>(); }
    void addPages();
    void removePages();
    void fillPage(std::size_t index);
    Sequence loadPages();
    Sequence closeAndEmpty();

    std::vector<std::string> ListStringWord;
    std::vector<Handle<ItemDictionary>> pages;
    bool isShow = false;
};

} // namespace spellbough
