/*
 * Puts together the screens around the board and wires them to it. The work comes in two stages:
 * buildPageTheme runs before the board exists, and buildIngameScreens runs after it, gives the
 * theme the board's parts and builds the screens. The builders share one IngameParts and leave
 * their results in the display and the controls. The links are connected last, because they use
 * what the builders have stored there.
 */
#include "scenes/ingame/IngameScreens.h"

#include "board/ExtraController.h"
#include "board/GameController.h"
#include "ingame/PageIndex.h"
#include "ingame/SetCanvasIngame.h"
#include "ingame/TutorialController.h"
#include "scenes/characters/Characters.h"
#include "scenes/dictionary/DictionaryPanels.h"
#include "scenes/ingame/PageThemes.h"
#include "scenes/widgets/Effects.h"

namespace spellbough {

namespace {

void holdBoard(const IngameParts& parts) {
    const auto& [layers, board, display, controls, accent] = parts;
    // The board's nodes must have their Animators by now, as they are looked up here once.
    controls.KeyWord = board.KeyWord.get<Animator>();
    controls.ParentKey = board.ParentKey.get<Animator>();
    display.PanelCombo = board.PanelCombo;
    display.PanelWordExtrac = board.PanelWordExtrac.get<ExtraController>();
    display.PanelHintChoose = board.PanelHintChoose;
    // Has to be set before the dictionary is connected, which adds itself to these popups.
    display.popups = board.popups;
    board.btnExitHintChoose.onClick(display, &UIGamePlayController::_btnExitHintChoose);
}

void connect(BoardLinks& links, UIGamePlayController& display, const AnimationController& controls) {
    // Buttons and tutorial panel are dereferenced here, so the builders that set them must have
    // run.
    links.btnWordBonus = controls.btnWordBonus->node();
    links.coinIcon = controls.btnShop->node().child(0);

    links.updateUIGamePlay.connect(display, &UIGamePlayController::updateUIGamePlay);
    links.changeValueGold.connect(display, &UIGamePlayController::changeValueGold);
    links.ShowbtnDic.connect(display, &UIGamePlayController::ShowbtnDic);
    links.iUpdateWarning.connect(display, &UIGamePlayController::iUpdateWarning);
    links.ShowWin.connect(display, &UIGamePlayController::ShowWin);
    links.OpenpanelChallegne.connect(display, &UIGamePlayController::OpenpanelChallegne);
    // Stores the shop's position whenever the board reports it, so the display needn't look it up.
    links.aimedAtShop.connect(display, [&display](Vec2 target) { display.potisionbtnShop = target; });
    links.pickOverlayClosed.connect(display, [&display] { display.btnHintChoose->setActive(true); });
    links.CloseLevel1Step1.connect(*display.PanelTutorial, &TutorialController::CloseLevel1Step1);
    links.OpenWordBonus.connect(*display.PanelTutorial, &TutorialController::OpenWordBonus);
}

void connect(DictionaryController& dictionary, UIGamePlayController& display) {
    // The list is read at each call and its words are copied out, so the dictionary gets those
    // found up to that moment.
    dictionary.foundWords = [] {
        std::vector<std::string> words;
        for (const Word& found : GameController::instance->ListAllWordActive) words.push_back(found.word);
        return words;
    };
    display.dictionaryController = dictionary;
    display.popups->watch(dictionary.node());
    dictionary.closed.connect(display, &UIGamePlayController::onDictionaryClosed);
}

} // namespace

LoadColorIngame& buildPageTheme(Node& root, const WordLayers& layers) {
    auto& theme = root.addChild("Background").add<LoadColorIngame>();
    // The component sits on the very node it is given as the parent of the background.
    theme.Parentbg = theme.node();
    theme.ListbgIngame = pageThemes();
    theme.imagecontentBlack = "board/wheel_dark";
    layers.canvas.add<SetCanvasIngame>().canvas = layers.canvas.get<Canvas>();
    return theme;
}

UIGamePlayController& buildIngameScreens(const WordLayers& layers, const BoardView& board, BoardLinks& links,
                                         LoadColorIngame& theme) {
    // The theme is older than the board, so these two could not be set in buildPageTheme.
    theme.WordContainer = board.WordContainer;
    theme.WordLinked = board.WordLinked;

    auto& controls = layers.display.add<AnimationController>();
    auto& display = layers.display.add<UIGamePlayController>();
    display.imageGold = characters::coinFlash();
    display.imageGoldFly = widgets::flyingCoin();

    // The accent is picked from the list that buildPageTheme filled, by the current page's index.
    // The struct lives only as long as this call and holds references, so a callback that runs
    // later must capture the members it needs and not the struct.
    const IngameParts parts{layers, board, display, controls, theme.ListbgIngame.at(currentPageIndex()).ColorMain};
    holdBoard(parts);
    // The level-complete screen lies under the controls, some of which stay up over it.
    buildLevelComplete(parts);
    buildHeadsUpDisplay(parts);
    connect(buildLevelDictionary(layers.popups, parts.accent), display);
    buildTutorials(parts);
    buildOneTimePopups(parts);
    // Comes last, as it needs the shop and bonus buttons and the tutorial panel.
    connect(links, display, controls);
    return display;
}

} // namespace spellbough
