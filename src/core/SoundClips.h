#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace spellbough {

/// Every sound of the game, loaded from the file that has the field's name. A list's files are numbered from 0.
struct SoundClips {
    using List = std::vector<AudioClip>;

    List ListbgMAinMenuLoop = list("ListbgMAinMenuLoop"); ///< The menu's music is the first.
    List ListbgIngameLooop = list("ListbgIngameLooop");   ///< The word game's music.
    List ListPointTouch = list("ListPointTouch");         ///< A note for each letter as a swipe grows,
    List ListPointBack = list("ListPointBack");           ///< and as it shrinks.
    List Combo = list("Combo");
    List ListPopupPackSale = list("ListPopupPackSale"); ///< Popups and tutorial cards.
    List Snip = list("Snip");                           ///< A bough is cut.

    AudioClip ButtonIn = clip("ButtonIn");
    AudioClip ButtonBack = clip("ButtonBack");
    AudioClip HintGreat = clip("HintGreat");
    AudioClip HintChoose = clip("HintChoose");
    AudioClip HintRandom = clip("HintRandom");
    AudioClip GiftClaim = clip("GiftClaim");
    AudioClip BuyCoin = clip("BuyCoin");
    AudioClip CoinCollect = clip("CoinCollect");
    AudioClip WordBonus = clip("WordBonus");
    AudioClip CorrectMatch = clip("CorrectMatch");
    AudioClip RepeatCorrect = clip("RepeatCorrect");
    AudioClip Shuffle = clip("Shuffle");
    AudioClip WinGame = clip("WinGame");
    AudioClip PopupendWord = clip("PopupendWord");
    AudioClip levelUpIngame = clip("levelUpIngame");
    AudioClip LevelNhanVat = clip("LevelNhanVat"); ///< The tree's level rises.
    AudioClip NotifiCationWin = clip("NotifiCationWin");
    AudioClip EfWordBonus = clip("EfWordBonus");
    AudioClip StartGame = clip("StartGame");
    AudioClip itemSuggestHint = clip("itemSuggestHint");
    AudioClip unlockChapter = clip("unlockChapter");
    AudioClip UIPopup = clip("UIPopup");
    AudioClip WordExplo = clip("WordExplo"); ///< A cell is revealed.
    AudioClip dailybonusOpen = clip("dailybonusOpen");
    AudioClip PhaoHoa = clip("PhaoHoa"); ///< Fireworks.
    AudioClip scratch = clip("scratch");
    AudioClip fullcoinPiggy = clip("fullcoinPiggy");
    AudioClip addCoinPiggy = clip("addCoinPiggy");
    AudioClip WrongMatch = clip("WrongMatch");
    AudioClip CancelMatch = clip("CancelMatch");
    AudioClip MenutoIngame = clip("MenutoIngame");
    AudioClip IngameTomenu = clip("IngameTomenu");

private:
    static AudioClip clip(std::string name);
    static List list(const std::string& name);
};

} // namespace spellbough
