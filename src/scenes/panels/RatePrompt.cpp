/*
 * Builds the rating popup as two cards under one inactive root, a star question and a thank-you,
 * both driven by a single RankController. The controller is added before either card is filled,
 * because the buttons bind their clicks to it as they are created. Filling the first card also
 * hands the controller its star faces and rate button.
 */
#include "menus/RankController.h"
#include "scenes/characters/Characters.h"
#include "scenes/panels/Panels.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

// Star 3 sits at x 0 and its neighbours 148 units apart, so number 1 lands at -296 and number 5 at
// 296.
void addStar(Node& dialog, RankController& prompt, int number) {
    constexpr float size = 136;
    const auto fromMiddle = static_cast<float>(number - 3);
    Button& button = plainButton(dialog, "btnStar:" + std::to_string(number), {fromMiddle * 148, -84}, Vec2(size));
    button.onClick(prompt, [&prompt, number] { prompt.btnStar(number); });

    Node& face = *button.face;
    // The lit star starts switched off, and the burst is its child, so activating this one node
    // brings out both. The popIn argument grows by 0.04 per star: 0 for the first, 0.12 for the
    // fourth.
    Node& lit = picture(face, "ui/star", {0, 0}, size).node().setActive(false);
    autoplay(lit, clips::popIn("", 0.04f * static_cast<float>(number - 1)));
    sparkleBurst(lit, {0, 0}, 100);
    // The lit star has to be child 0, so the empty one goes behind the whole face.
    picture(button.node(), "ui/star_empty", {0, 0}, size).node().setSiblingIndex(0);
    // Stars are added in ascending order, so the face of star n is at index n - 1.
    prompt.ListStar.emplace_back(face);
}

void fillRateDialog(Node& dialog, RankController& prompt) {
    glow(dialog, {0, 280}, 420, palette::gold.withAlpha(0.45f));
    characters::sapling(dialog, {0, 280}, 260);
    paragraph(dialog, "How do you like Spellbough?", {0, 70}, {740, 80}, 50);
    for (int number = 1; number <= RankController::mostStars; ++number) addStar(dialog, prompt, number);
    prompt.btnRateGO = wideButton(dialog, "btnRate", "RATE", {0, -276}, palette::leaf, {520, 140})
                           .onClick(prompt, &RankController::btnRate);
    textButton(dialog, "CloseNorate", "NOT NOW", {0, -422}).onClick(prompt, &RankController::CloseNorate);
    closeButton(dialog, "_btnClose").onClick(prompt, &RankController::_btnClose);
}

void fillThanksDialog(Node& dialog, RankController& prompt) {
    characters::sun(dialog, {0, 120}, 190);
    paragraph(dialog, "Thanks for playing.\nEvery word helps the tree grow!", {0, -110}, {700, 130});
    wideButton(dialog, "_btnClose", "OK", {0, -284}, palette::leaf, {420, 140})
        .onClick(prompt, &RankController::_btnClose);
    confettiBurst(dialog, {0, 140}, 24);
}

} // namespace

RankController& buildRatePrompt(Node& parent, Color accent) {
    const auto [root, rateDialog] = popup(parent, "RATE US", {880, 1060}, accent);
    auto& prompt = root.setActive(false).add<RankController>();
    fillRateDialog(rateDialog, prompt);
    // The second card takes the position of the first, so both occupy the same place.
    fillThanksDialog(card(root, "THANK YOU!", rateDialog.position(), {820, 820}, accent), prompt);
    return prompt;
}

} // namespace spellbough
