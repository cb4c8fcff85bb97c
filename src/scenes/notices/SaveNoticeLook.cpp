/*
 * Builds two forms of the save notice at one spot above the bottom edge: a wide card with a
 * headline and a reason, and a small badge. SaveNotice is handed both, together with the node that
 * holds them and the text for the reason, and runs them from there.
 */
#include "scenes/notices/SaveNoticeLook.h"

#include "core/SaveNotice.h"
#include "engine/ui/Canvas.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

/// Over the house advertisements, whose banner shares the strip.
constexpr int aboveTheAds = 30'100;
constexpr Vec2 cardSize{1000, 116};
/// The badge: its sign, and two words beside it.
constexpr Vec2 badgeSize{300, 100};
constexpr float signSize = 76;

} // namespace

void addSaveNotice(Node& parent) {
    Node& canvas = Canvas::addTo(parent, "SaveNotice", aboveTheAds, Canvas::Mode::Overlay);
    Node& notice = pinned(canvas, "notice", anchor::bottom, {0, bannerHeight / 2});
    Node& card = slab(notice, "card", {0, 0}, cardSize, palette::cream, 36);
    Node& badge = disc(card, "badge", {-cardSize.x / 2 + 70, 4}, {84, 84}, palette::coral).node();
    icon(badge, "warning", {0, 2}, 50, palette::white);
    // Labels are placed by their middle, so the column is worked out from its edges: from -370 to
    // 470 on this card, which is 840 wide with its middle at 50.
    const float textLeft = -cardSize.x / 2 + 130;
    const float textWidth = cardSize.x / 2 - 30 - textLeft;
    const float textMiddle = textLeft + textWidth / 2;
    label(card, SaveNotice::headline, {textMiddle, 26}, 38, palette::ink, textWidth).aligned(anchor::left);
    Text& reason = label(card, {}, {textMiddle, -20}, 32, palette::slate, textWidth).aligned(anchor::left);
    Node& reminder = slab(notice, "reminder", {0, 0}, badgeSize, palette::cream, badgeSize.y / 2);
    // The sign's centre comes to -150 + 12 + 38 = -100. The words then run from -50 to 130, so
    // they are 180 wide and centred at 40.
    const float signX = -badgeSize.x / 2 + 12 + signSize / 2;
    Node& sign = disc(reminder, "sign", {signX, 4}, {signSize, signSize}, palette::coral).node();
    icon(sign, "warning", {0, 2}, 46, palette::white);
    const float wordsLeft = signX + signSize / 2 + 12;
    const float wordsWidth = badgeSize.x / 2 - 20 - wordsLeft;
    label(reminder, SaveNotice::badgeText, {wordsLeft + wordsWidth / 2, 4}, 34, palette::ink, wordsWidth)
        .aligned(anchor::left);
    // Sits on the canvas and not on the notice, so that switching the notice off does not switch
    // off its own watcher.
    auto& watch = canvas.add<SaveNotice>();
    watch.notice = notice;
    watch.card = card;
    watch.badge = reminder;
    watch.reason = reason;
}

} // namespace spellbough
