/*
 * Returns a recipe that fills a root node with the long-lived objects, the main camera and a
 * canvas. The canvas is filled from back to front: backdrop, title, then bar. The
 * LoadingController sits on the canvas and receives the bar's fill and marker from buildBar.
 */
#include "scenes/loading/LoadingScene.h"

#include "core/LoadingController.h"
#include "core/LongLived.h"
#include "engine/ui/Canvas.h"
#include "scenes/characters/Characters.h"
#include "scenes/widgets/Widgets.h"

namespace spellbough {
namespace {

using namespace widgets;

void buildTitle(Node& canvas) {
    // The landscape is scaled to the screen's height, so its ridge is always at the same share of it.
    Node& ridge = pinned(canvas, "ridge", {0.5f, 0.333f}, {0, 0});
    glow(ridge, {0, 270}, 900, palette::cream.withAlpha(0.45f));
    characters::sapling(ridge, {0, 190}, 380).play("insight_up");
    characters::logo(canvas, {0, 520});
    autoplay(heading(canvas, "FIND WORDS. GROW A TREE.", {0, 350}, 42).node(), clips::fadeIn({}, 0.9f));
}

void buildBar(Node& canvas, LoadingController& controller) {
    Node& footer = pinned(canvas, "footer", anchor::bottom, {0, 270});
    const auto [track, fill] = progressBar(footer, "bar", {0, 0}, {LoadingController::barLength, 36}, palette::lime);
    // Starts at the left end of the track, whose origin is its middle: a length of 800 would put
    // it at -400.
    Node& marker = track.addChild("marker", {-LoadingController::barLength / 2, 0});
    Node& badge = disc(marker, "badge", {0, 0}, {84, 84}, palette::cream).node();
    icon(badge, "sprout", {0, 0}, 54, palette::leaf);
    // The pulse scales the badge and leaves the marker alone, since the marker is the node that
    // the controller holds.
    autoplay(badge, clips::pulse({}, 1.12f, 0.9f));
    heading(footer, "LOADING", {0, -96}, 38);

    controller.imLoading = fill;
    controller.imLoadingTran = marker;
}

} // namespace

SceneRecipe loadingScene(Services services) {
    // The closure owns the services, so the recipe can run after this function has returned.
    return {[services = std::move(services)](Node& root) {
        addLongLivedObjects(root, services);
        Camera::addMain(root);
        Node& canvas = Canvas::addTo(root, "Canvas");
        backdrop(canvas, "loading");
        buildTitle(canvas);
        buildBar(canvas, canvas.add<LoadingController>());
    }};
}

} // namespace spellbough
