/*
 * Builds the quest popup hidden in the popups layer and connects it to a QuestController. The
 * controller is handed the nodes it works with: both looks of the two tabs, the daily and main
 * pages, the scroll contents that take the rows, and the bonus bar. Rows are not built here. The
 * controller gets buildRow as a template, and an ItemQuestControl on the row carries the links to
 * its texts, bar and buttons. Clicks go to those two controllers, and leaving comes back as a
 * signal that plays the popup's "Hide" clip.
 */
#include "core/GameManager.h"
#include "menus/ItemQuestControl.h"
#include "menus/QuestController.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/widgets/GiftArt.h"
#include "scenes/widgets/Widgets.h"

#include <fmt/format.h>

namespace spellbough {
namespace {

using namespace widgets;

constexpr Vec2 cardSize{980, 1340};
constexpr Vec2 rowSize{880, 196};
// CLAIM, GO and the finished tick share this spot in a row, so ItemQuestControl has to show one of
// them at a time.
constexpr Vec2 actionPosition{312, -34};
constexpr Vec2 actionSize{204, 100};

/// Shows a note in place of a list that has no rows.
class WhenEmpty : public Component {
public:
    WhenEmpty(Node& rows, Node& note) : rows_(rows), note_(note) {}

private:
    // Polls the rows on each late update, so whoever fills or empties the list needs no call to
    // this class. It must sit on a node other than the note, since it switches the note off.
    void onLateUpdate(float /*dt*/) override { note_->setActive(rows_->childCount() == 0); }

    Handle<Node> rows_, note_;
};

Node& addAllDoneNote(Node& page) {
    // Starts hidden, so that it does not show before WhenEmpty has looked at the list for the
    // first time.
    Node& note = page.addChild("all done", {0, -40}).setActive(false);
    lightRays(note, {0, 150}, 640, palette::gold.withAlpha(0.5f));
    autoplay(icon(note, "trophy", {0, 150}, 280, palette::coral).node(), clips::bob());
    label(note, "All done!", {0, -170}, 76);
    label(note, "You have finished every main quest.", {0, -260}, 42, palette::slate, rowSize.x);
    autoplay(note, clips::popIn());
    return note;
}

/// A green disc with a tick, which pops in.
Node& addTick(Node& parent, Vec2 position, float diameter) {
    Node& tick = disc(parent, "tick", position, Vec2(diameter), palette::leaf).node().setActive(false);
    icon(tick, "check", {0, 0}, diameter * 0.66f, palette::white);
    autoplay(tick, clips::popIn());
    return tick;
}

void buildRow(Node& row) {
    auto& quest = row.add<ItemQuestControl>();
    row.add<Image>(palette::sand).rounded(36);

    Node& well = panel(row, "reward", {-346, 0}, {148, 160}, palette::cream, 28).node();
    Image& gift = picture(well, "ui/coin", {0, 26}, 86);
    // The row is built before its quest is known, so the picture is chosen when shown fires, from
    // whatever quest is current then. The "ui/coin" above is a placeholder until that moment.
    quest.shown.connect([&quest, &gift] { gift.art = giftArt(quest.current.typeGift); });
    quest.txtValueGift = label(well, {}, {0, -48}, 40, palette::ink, 130);

    quest.txtTitle = label(row, {}, {82, 52}, 40, palette::ink, 664).aligned(anchor::left);
    const auto [track, fill] = progressBar(row, "bar", {-34, -32}, {432, 54}, palette::gold, palette::cream);
    quest.slide = fill;
    quest.txtSlide = label(track, {}, {0, 0}, 32);

    // Read while the row is being built, so the row must already hang under its list. It keeps the
    // button names apart within one list: the row with index 2 gets "_btnClaim:2" and
    // "_btnGoQuest:2".
    const int index = row.siblingIndex();
    Button& claim =
        wideButton(row, fmt::format("_btnClaim:{}", index), "CLAIM", actionPosition, palette::leaf, actionSize);
    quest.btnClaim = claim.onClick(quest, &ItemQuestControl::_btnClaim).node();
    autoplay(claim.node(), clips::pulse());
    Button& go = wideButton(row, fmt::format("_btnGoQuest:{}", index), "GO", actionPosition, palette::sky, actionSize);
    quest.btnGo = go.onClick(quest, &ItemQuestControl::_btnGoQuest).node();
    quest.Claimed = addTick(row, actionPosition, 84);
}

void buildTabs(Node& card, QuestController& quests) {
    // Two tabs of 430 at -217 and 217 reach out to 432, which leaves 8 to the track's edge at 440
    // and a gap of 4 between them. The track is 16 taller, for the same 8 above and below.
    constexpr Vec2 size{430, 104};
    Node& track = disc(card, "tabs", {0, 510}, {rowSize.x, size.y + 16}, palette::sand).node();
    // A tab exists twice at the same place: this plain slab, which has no click handler, and the
    // button from unselected. Both are left active here, and the controller picks one of the pair.
    const auto selected = [&](const char* caption, float x) -> Node& {
        Node& tab = slab(track, "selected", {x, 0}, size, palette::sky, size.y / 2);
        label(tab, caption, {0, 3}, 44, palette::white).spaced(0.05f);
        return tab;
    };
    const auto unselected = [&](const char* name, const char* caption, float x, auto handler) -> Node& {
        Button& tab = plainButton(track, name, {x, 0}, size).onClick(quests, handler);
        label(*tab.face, caption, {0, 0}, 44, palette::slate).spaced(0.05f);
        return tab.node();
    };
    quests.btnQuestDailyOn = selected("DAILY", -217);
    quests.btnQuestDailyOff = unselected("_btnDailyQuest", "DAILY", -217, &QuestController::_btnDailyQuest);
    quests.btnQuestMainOn = selected("MAIN", 217);
    quests.btnQuestMainOff = unselected("_btnMainQuest", "MAIN", 217, &QuestController::_btnMainQuest);
}

void buildBonus(Node& page, QuestController& quests) {
    constexpr float barLength = 620;
    Node& plate = panel(page, "bonus", {0, 288}, {rowSize.x, 250}, Color::hex(0xffedb8), 36).node();
    label(plate, "DAILY BONUS", {-90, 72}, 46, palette::bark).spaced(0.05f);
    label(plate, "Collect all of today's quests", {-90, 18}, 34, palette::bark);
    const auto [track, fill] = progressBar(plate, "bar", {-90, -58}, {barLength, 40}, palette::leaf, palette::cream);
    quests.SlideBonus = fill;
    const auto steps = static_cast<float>(GameManager::instance->CountDailyQuest);
    for (const int step : {1, 2}) {
        // Turns a share of the day's quests into an offset from the bar's middle. With 4 daily
        // quests, step 1 stands at 620 * (0.25 - 0.5) = -155 and step 2 at 0. The count is the
        // divisor, so it must not be zero.
        const Vec2 position{barLength * (static_cast<float>(step) / steps - 0.5f), 0};
        Node& stop = disc(track, "stop", position, {68, 68}, palette::cream).node();
        label(stop, std::to_string(step), {0, 0}, 36, palette::slate);
        // Filled in step order, so entry 0 is the tick of step 1 and entry 1 that of step 2.
        quests.ListGOBonus.emplace_back(addTick(stop, {0, 0}, 58));
    }

    Button& bonus = plainButton(plate, "_btnRewwardBonus", {330, 0}, {190, 200});
    quests.btnRewwardBonus = bonus.onClick(quests, &QuestController::_btnRewwardBonus);
    picture(*bonus.face, "ui/coin_pile", {0, 22}, 176);
    tag(bonus.node(), fmt::format("+{}", QuestController::bonusGold), {0, -66}, 120);
    quests.bonusPaidMark = addTick(bonus.node(), {56, 70}, 64);
}

} // namespace

// Needs GameManager::instance, whose daily quest count places the stops on the bonus bar.
void buildQuests(const MenuParts& parts) {
    const auto [root, card] = popup(parts.popups, "QUESTS", cardSize);
    auto& quests = root.setActive(false).add<QuestController>();
    Animator& motion = animatePopup(root);
    quests.leaving.connect(motion, [&motion] { motion.play("Hide"); });
    quests.ItemQuest = {"quest", buildRow};
    buildTabs(card, quests);

    Node& daily = layer(card, "daily");
    buildBonus(daily, quests);
    quests.ParentDaily = scrollList(daily, "list", {0, -190}, {rowSize.x + 40, 670}, rowSize).content;
    label(daily, "New quests arrive every day", {0, -584}, 36, palette::slate);
    quests.PanelDaiLyQuest = daily;

    Node& main = layer(card, "main");
    // Taller than the daily list, as no bonus plate stands above it: this one runs from 424 down
    // to -592, the daily one from 145, just under the plate, to -525.
    quests.ParentMain = scrollList(main, "list", {0, -84}, {rowSize.x + 40, 1016}, rowSize).content;
    // Comes after ParentMain is set, because the handle is dereferenced here. The component goes
    // on the page, so the note is checked for whenever the page is in use.
    main.add<WhenEmpty>(*quests.ParentMain, addAllDoneNote(main));
    quests.PanelMainQuest = main;

    closeButton(card, "_btnBack").onClick(quests, &QuestController::_btnBack);
    parts.switcher.QuestController = quests;
}

} // namespace spellbough
