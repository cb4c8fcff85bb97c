/*
 * Builds a popup under a new host node, gives it a camera and a canvas copied from the main ones,
 * and animates the blur and dim behind it. Instantiate does the building and calls moveAbove while
 * wiring; onStart then picks a dim layer and begins the show. Showing and hiding both run one
 * tween that feeds setStrength a value between the ends 0 and 1. The blur sits on the parent
 * camera's node and not on the popup, so onDestroy has to remove it along with the tween.
 */
#include "toolkit/PopupGenerator.h"

#include "engine/Engine.h"
#include "toolkit/FuncGO.h"

#include <charconv>
#include <fmt/core.h>

namespace spellbough {

namespace {

constexpr int layerCount = 32;
constexpr float showTime = 0.1f;

// The whole text has to be a number to count as one: "7" gives 7, while "7a" is looked up as a
// name. A number of 32 or more, or a name that is not listed, gives nothing, since a culling mask
// has 32 bits.
std::optional<int> layerNumberOf(const std::string& layer) {
    int number = 0;
    const char* end = layer.data() + layer.size();
    if (const auto read = std::from_chars(layer.data(), end, number); read.ec != std::errc() || read.ptr != end) {
        const auto& names = engine().layerNames;
        const auto named = std::ranges::find(names, layer);
        number = named == names.end() ? -1 : static_cast<int>(named - names.begin());
    }
    return number >= 0 && number < layerCount ? std::optional(number) : std::nullopt;
}

// Null when no canvas is viewed by this camera, which Instantiate turns into an exception.
Canvas* topCanvasOf(const Camera& camera) {
    auto canvases = engine().findAll<Canvas>();
    std::erase_if(canvases, [&camera](const Canvas* canvas) { return canvas->viewingCamera() != &camera; });
    return FuncGO::topmost(canvases);
}

} // namespace

PopupGenerator& PopupGenerator::Instantiate(const Template& generator) {
    Camera* main = Camera::main();
    if (!main) throw std::runtime_error("A popup needs a main camera");
    const Canvas* top = topCanvasOf(*main);
    if (!top) throw std::runtime_error("A popup needs a canvas of the main camera");

    PopupGenerator* popup = nullptr;
    std::optional<int> layerNumber;
    engine().wire([&] {
        // The layer is only known once the template is built; inactive, a refused one never comes to life.
        Node& host = engine().root().addChild(generator.name, {0, 0}, top->node().size());
        popup = instantiate(generator, host).get<PopupGenerator>();
        if (popup) layerNumber = layerNumberOf(popup->layer);
        // A template without a PopupGenerator leaves the number empty too, so both refusals drop
        // the host here and are told apart after the wiring.
        if (!layerNumber) return host.setActive(false).destroy();
        popup->moveAbove(*main, *top, *layerNumber);
    });
    if (!popup) throw std::runtime_error(fmt::format("The template {} has no PopupGenerator", generator.name));
    if (!layerNumber) throw std::runtime_error(fmt::format("There is no layer \"{}\" for a popup", popup->layer));
    return *popup;
}

void PopupGenerator::moveAbove(Camera& main, const Canvas& top, int layerNumber) {
    parentCamera = main;
    const float depth = main.depth + 1;
    Node& eye = engine().root().addChild(fmt::format("[Popup:{}] - Camera", depth));
    eye.setWorldPosition(main.node().worldPosition()).setWorldRotation(main.node().worldRotation());
    // The copy brings the main camera's depth, clearing and mask with it, so these are set only
    // afterwards.
    camera = FuncGO::CopyValues(main, eye.add<Camera>());
    camera->depth = depth;
    // Keeps the picture that the main camera has drawn, so that the popup appears over it.
    camera->clear = Camera::Clear::Nothing;
    camera->cullingMask = 1U << layerNumber;
    // Layer 5 is the bit 32: the popup's camera sees that layer alone, and the main camera no
    // longer draws it.
    main.cullingMask &= ~camera->cullingMask;

    Node& host = *node().parent();
    host.name = fmt::format("[Popup:{}] - Canvas", depth);
    host.layer = layerNumber;
    canvas = FuncGO::CopyValues(top, host.add<Canvas>());
    canvas->camera = camera;
    host.sortingOrder = FuncGO::sortingOrderOf(top) + 1;
    canvas->fit();

    const auto& names = engine().layerNames;
    // A layer given as a number takes its listed name; a number past the end of the list stays as
    // it was written.
    if (layerNumber < std::ssize(names)) layer = names[layerNumber];
}

void PopupGenerator::onStart() {
    // Read before the first tween step, because setStrength overwrites the colour of the layer in
    // use with a scaled alpha.
    bgTColor = background->color;
    usBgTColor = unsupportBackground->color;
    if (std::isnan(toAlpha)) dimWith(*background, bgTColor, *unsupportBackground);
    shader = BlurShader::load("PopupMobileBlur");
    animateShow(showTime);
}

void PopupGenerator::onDestroy() {
    removeTween();
    removeBlur();
    if (camera) camera->node().destroy();
    if (canvas) canvas->node().destroy();
}

void PopupGenerator::animateShow(float duration) {
    removeBlur();
    blur = parentCamera->node().add<CameraBlur>();
    blur->shader = shader;
    // Swaps the dim layers if the blur reports that it cannot run; the tween's next step then
    // colours the new one.
    blur->onNotSupported.connect(*this, [this] { dimWith(*unsupportBackground, usBgTColor, *background); });
    animate({0, 1}, duration, showCurve);
}

void PopupGenerator::animateHide(float duration) {
    animate({1, 0}, duration, hideCurve);
    // Set after animate, which has replaced the tween, so it belongs to the hiding one.
    tweenAction->onFinish = [this] { removeBlur(); };
}

void PopupGenerator::dimWith(Image& shown, Color fullStrength, Image& hidden) {
    hidden.node().setActive(false);
    shown.node().setActive(true);
    currentBackground = shown;
    toColor = fullStrength;
    toAlpha = fullStrength.a;
}

void PopupGenerator::animate(Vec2 range, float duration, const Curve& curve) {
    removeTween();
    const auto step = [this](float strength) { setStrength(strength); };
    tweenAction = TweenActionTree::addTweenAction(parentCamera->node(), step, range, duration, curve);
}

void PopupGenerator::setStrength(float strength) {
    if (blur) {
        blur->downsample = static_cast<int>(2 * strength);
        blur->blurSize = 10 * strength;
        blur->iterations = static_cast<int>(3 * strength) + 1;
    }
    if (currentBackground) currentBackground->color = toColor.withAlpha(toAlpha * strength);
}

void PopupGenerator::removeTween() {
    if (tweenAction) tweenAction->destroy();
}

void PopupGenerator::removeBlur() {
    if (blur) blur->destroy();
}

} // namespace spellbough
