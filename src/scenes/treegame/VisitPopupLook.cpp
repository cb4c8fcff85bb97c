/*
 * Builds the popup that sums up a visit: a header, a row each for gold and hints, and the buttons
 * to regrow or continue. The UITreeController receives the rows, the buttons, the templates for
 * entries and the animator, to fill and play them. FitCard stacks whichever parts are active, so a
 * part that is switched off leaves no gap. The clip that is played decides the look of the header:
 * "OpenNext" and "CloseNext" show the new tree, "Open" and "Close" the plain look. Clip paths must
 * match the names of the nodes built here.
 */
#include "scenes/treegame/VisitPopupLook.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "scenes/characters/Characters.h"
#include "scenes/treegame/GiftLook.h"
#include "scenes/treegame/TreePickerLook.h"
#include "scenes/widgets/GiftArt.h"
#include "scenes/widgets/Widgets.h"
#include "toolkit/PopupMotion.h"
#include "tree/RewardHub.h"
#include "tree/TreeEvents.h"
#include "tree/TreeGenerator.h"

namespace spellbough {
namespace {

using namespace widgets;

constexpr float cardWidth = 860;
constexpr float contentWidth = 740;
constexpr Vec2 entrySize{220, 200};
constexpr Vec2 buttonSize{620, 144};
constexpr const char* usualAdvice = "Win levels and your tree grows taller, up to richer gifts.";
constexpr const char* adviceAfterFelling = "That cut was too deep! Your tree will be back on your next visit.";

/// Stacks the card's active parts from the top down, and makes the card as high as they are.
class FitCard : public Component {
public:
    void onStart() override { arrange(); }
    // Repeated each frame, since rows and buttons can be switched on or off and a row can change
    // its size at any time.
    void onLateUpdate(float /*dt*/) override { arrange(); }

private:
    // Parts are anchored to the top, so each is placed by its middle, counted down from there.
    // With only the header (360) and one row (230) active, the header is at -(100 + 180) = -280
    // and the row at -(484 + 115) = -599; the card becomes 738 + 50 = 788 high. The stack must be
    // a direct child of the card, whose size is set here.
    void arrange() const {
        constexpr float gap = 24;
        float used = 100;
        for (int i = 0; i < node().childCount(); ++i) {
            Node& part = node().child(i);
            if (!part.active()) continue;
            part.setAnchoredPosition({0, -used - part.size().y / 2});
            used += part.size().y + gap;
        }
        node().parent()->setSize({cardWidth, used + 50});
    }
};

/// Shrinks a list that later openings have made longer than its row.
class FitList : public Component {
public:
    void onLateUpdate(float /*dt*/) override {
        // A list 1100 wide is scaled to 740 / 1140, about 0.65, while one 660 wide would give more
        // than 1 and keeps its size. The inner maximum prevents a division by zero or by a
        // negative width.
        node().setScale(std::min(1.f, contentWidth / std::max(node().size().x + 40, 1.f)));
    }
};

void addCount(Node& entry) {
    // The count starts empty and is filled in once the entry has been made from its template.
    label(entry, "", {0, -66}, 52, palette::ink, entrySize.x);
    autoplay(entry, clips::popIn({}, 0.25f));
}

Template giftEntry(TypeGift type) {
    return {"entry", [type](Node& entry) {
                picture(entry, giftArt(type), {0, 30}, 116);
                addCount(entry);
            }};
}

void buildTreeEntry(Node& entry) {
    Node& frame = disc(entry, "frame", {0, 30}, {128, 128}, palette::gold).node();
    // The current tree is looked up when the entry is built, not when the popup is, so the
    // portrait matches the tree of that moment.
    picture(frame, treePortrait(GameManager::currentData.IDTreeee), {0, 0}, 116).circle();
    addCount(entry);
}

/// Returns the row's list.
Node& addRow(Node& stack, std::string name) {
    Node& row = panel(stack, std::move(name), {0, 0}, {contentWidth, entrySize.y + 30}).node().setAnchor(anchor::top);
    Node& list = row.addChild("list", {0, 0}, entrySize);
    auto& grid = list.add<GridLayout>();
    grid.cellSize = entrySize;
    // The list takes the width of its entries in one row, and FitList reads that width to decide
    // on the scale.
    grid.singleRow = grid.fitsContent = true;
    list.add<FitList>();
    return list;
}

Button& addButton(Node& stack, std::string name, std::string caption, Color color, const std::string& iconName = {}) {
    Button& button = wideButton(stack, std::move(name), std::move(caption), {0, 0}, color, buttonSize, iconName);
    button.node().setAnchor(anchor::top);
    return button;
}

/// The top of the card has two looks: "plain", and "new" for a visit that has reached the seed.
/// Returns the words of the plain one.
Text& addHeader(Node& stack) {
    // Both looks occupy the same header of fixed height, so changing from one to the other does
    // not move the rows below.
    Node& header = pinned(stack, "header", anchor::top, {0, 0}, {contentWidth, 360});
    Node& plain = header.addChild("plain");
    glow(plain, {0, 60}, 380, palette::lime.withAlpha(0.5f));
    characters::sapling(plain, {0, 70}, 220);
    Text& advice = paragraph(plain, usualAdvice, {0, -120}, {contentWidth, 110}, 40, palette::slate);

    Node& unlocked = header.addChild("new");
    shiningSeed(unlocked, {0, 66}).setScale(1.15f);
    label(unlocked, "NEW TREE!", {0, -84}, 64, palette::leaf).spaced(0.05f);
    label(unlocked, "The seed will sprout on your next visit.", {0, -150}, 38, palette::slate, contentWidth);
    return advice;
}

// A curve with a single key holds its value for the whole clip. Each clip therefore sets both
// looks and the confetti itself, whatever was played before it.
Clip withHeader(Clip clip, bool isNewTree) {
    const auto shownIf = [](bool shown) { return Curve{{0, shown ? 1.f : 0.f}}; };
    return clip.active("card/stack/header/new", shownIf(isNewTree))
        .active("card/stack/header/plain", shownIf(!isNewTree))
        .active("confetti", shownIf(isNewTree));
}

Animator& animate(Node& root) {
    constexpr float grown = UITreeController::openingSeconds;
    const Clip opening = Clip()
                             .alpha("dim", {{0, 0}, {0.3f, 1}})
                             .alpha("card", {{0, 0}, {0.2f, 1}})
                             .scale("card", {{0, 0.7f}, {grown, 1, Ease::OutBack}});
    // The popup stays active for a second after this begins, but must not swallow presses for that long.
    const Clip closing = Clip()
                             .alpha("dim", {{0, 1}, {0.35f, 0}})
                             .alpha("card", {{0.1f, 1}, {0.35f, 0}})
                             .alpha("confetti", {{0, 1}, {0.35f, 0}})
                             .scale("card", {{0, 1}, {0.35f, 0.7f, Ease::InBack}})
                             .active("dim", {{0, 1}, {0.35f, 0}})
                             .active("card", {{0, 1}, {0.35f, 0}});
    auto& animator = root.add<Animator>();
    // The event is added to copies of the opening clip, and the closing clips have none. Listeners
    // ignore the event's name, so an event on a closing clip would also play the sound and renew
    // the advice.
    animator.add("Open", withHeader(Clip(opening).event(0, "opened"), false));
    animator.add("OpenNext", withHeader(Clip(opening).event(0, "opened"), true));
    animator.add("Close", withHeader(closing, false)).add("CloseNext", withHeader(closing, true));
    animator.onEvent.connect([](const std::string&) { SoundController::playOnce(&SoundClips::UIPopup); });
    takePressesAsPlayed(animator, root.at("card"), grown, {"Open", "OpenNext"});
    return animator;
}

/// The popup says what went wrong for as long as a tree that was cut to death still stands.
void adviseOnFelling(Text& advice, Animator& popup) {
    // The two callbacks outlive this function and share one handle: the first notes the tree that
    // died, the second reads the handle when the popup opens. Once that tree is destroyed the
    // handle is empty, and the usual advice returns without any reset.
    const auto felled = std::make_shared<Handle<Tree>>();
    treeEvents().onTreeDied.connect(advice, [felled] { *felled = RewardHub::current->CurrrentTree->currentTree; });
    popup.onEvent.connect(
        [felled, &advice](const std::string&) { advice.text = *felled ? adviceAfterFelling : usualAdvice; });
}

} // namespace

void buildVisitPopup(Node& canvas, UITreeController& display) {
    // The height of 1000 is only a start; FitCard replaces it with the height of the active parts.
    auto [root, card] = popup(canvas, "YOUR HARVEST", {cardWidth, 1000}, palette::leaf);
    confettiRain(root);
    Node& stack = layer(card, "stack");
    stack.add<FitCard>();
    Text& advice = addHeader(stack);
    display.parentGoldGift = addRow(stack, "gold row");
    display.parentHintGift = addRow(stack, "hint row");

    Button& regrow = addButton(stack, "_btnReplay", "REGROW", palette::coral, "video");
    display.btnWatchVideo = regrow.onClick(display, &UITreeController::_btnReplay).node();
    Button& next = addButton(stack, "_btnNextLevel", "CONTINUE", palette::leaf);
    display.btnNextLEvel = next.onClick(display, &UITreeController::_btnNextLevel).node();

    display.itemGold = giftEntry(TypeGift::Gold);
    display.itemHintRandom = giftEntry(TypeGift::HintRandom);
    display.itemHintChosse = giftEntry(TypeGift::HintPick);
    display.itemHintGreat = giftEntry(TypeGift::HintGreat);
    display.itemTreeNew = {"entry", buildTreeEntry};
    display.PanelPopup = animate(root);
    // Needs the animator stored just above, whose opening event refreshes the advice.
    adviseOnFelling(advice, *display.PanelPopup);
    root.setActive(false);
}

} // namespace spellbough
