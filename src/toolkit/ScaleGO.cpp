/*
 * Runs the two transitions as sequences that start tweens and wait in real time between them. Each
 * tween goes on by itself while the sequence moves to its next step.
 */
#include "toolkit/ScaleGO.h"

#include "engine/anim/Tween.h"

namespace spellbough {

namespace {

/// In the world, well beyond the side of the screen.
constexpr float offstageX = 11;

void growAway(Node& node) {
    constexpr float time = 0.75f;
    if (auto* image = node.get<Image>()) tween::color(*image, {1, 1, 1, 0}, time);
    tween::scale(node, 2, time).ease(Ease::InOutQuint);
}

// Only x changes; the height is the one the node has when the slide starts.
void slideTo(Node& node, float worldX) {
    tween::moveWorld(node, {worldX, node.worldPosition().y}, 1).ease(Ease::InQuad);
}

} // namespace

void ScaleGO::CloseMain() {
    stopAll();
    start(closeMain());
}

void ScaleGO::OpenListLevel(float delay) {
    start(openLevels(delay));
}

// The button goes at 0 s, the first image at 0.25 s, the side images and the darkening at 0.75 s,
// and the panel is switched off at 1.25 s, when the darkening has had its half second.
Sequence ScaleGO::closeMain() {
    growAway(BtnPlay->node());
    co_await realSeconds(0.25f);
    growAway(mainImages[0]->node());
    co_await realSeconds(0.5f);
    slideTo(mainImages[1]->node(), -offstageX);
    slideTo(mainImages[2]->node(), offstageX);
    tween::color(*mainImages[3], {0, 0, 0, 1}, 0.5f);
    co_await realSeconds(0.5f);
    mainPanel->setActive(false);
}

Sequence ScaleGO::openLevels(float delay) {
    co_await realSeconds(delay);
    levelPanel->setActive(true);
    tween::color(*levelBg, {}, 0.5f);
}

} // namespace spellbough
