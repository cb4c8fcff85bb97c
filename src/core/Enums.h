#pragma once

// These numbers are in saved games and resource files, and must never change.
namespace spellbough {

/// During is the one level that the player has reached but not yet solved.
enum class StatusLevel { Lock = 0, During = 1, Complete = 2 };

/// A letter. Null is anything else, such as a gap in the grid.
enum class KeyWord { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Null };

enum class TypeQuest {
    ComboGood = 0,
    ComboGreat = 1,
    ComboAmazing = 2,
    ComboExtrodinary = 3,
    ComboOutstanding = 6,
    ComboUnbelievable = 7,
    LevelComplete = 5,
    ReachLevel = 8,
    FindBonusWord = 4,
};

enum class TypeGift {
    Gold = 0,
    HintRandom = 2,
    HintPick = 3,
    HintGreat = 5,
    SaleHintRandom = 1,
    SaleHintPick = 4,
    SaleHintGreat = 6,
};

/// Main is the menu's ornamental tree; GameTree bears rewards.
enum class TypeTree { Main = 0, GameTree = 1 };

enum class TypeMusic { Jazz = 0, Meditale = 1, OFF = 2 };

/// The events of the bus, which also name the menu's panels.
enum class EventID {
    None = 0,
    MainMenu = 1,
    Tree = 2,
    InGame = 3,
    CloseMain = 4,
    CloseIngame = 5,
    CloseTreeee = 6,
    PanelSetting = 7,
    PanelShop = 8,
    PanelListGroup = 9,
    PanelListPage = 10,
    PanelDailyGift = 11,
    PanelQuest = 12,
    PanelComplete = 13,
    PanelBonus = 14,
    PanelCombo = 15,
    PanelReward = 16,
    PanelHintChosse = 17,
    ClosePanelSetting = 18,
    ClosePanelShop = 19,
    ClosePanelListGroup = 20,
    ClosePanelListPage = 21,
    ClosePanelDailyGift = 22,
    ClosePanelQuest = 23,
    ClosePanelComplete = 24,
    ClosePanelBonus = 25,
    ClosePanelCombo = 26,
    ClosePanelReward = 27,
    ClosePanelHintChosse = 28,
};

/// The highest value of an enumeration that is read from files; each of them runs from 0 without a gap.
constexpr int highestValue(StatusLevel) {
    return static_cast<int>(StatusLevel::Complete);
}
constexpr int highestValue(KeyWord) {
    return static_cast<int>(KeyWord::Null);
}
constexpr int highestValue(TypeQuest) {
    return static_cast<int>(TypeQuest::ReachLevel);
}
constexpr int highestValue(TypeGift) {
    return static_cast<int>(TypeGift::SaleHintGreat);
}

} // namespace spellbough
