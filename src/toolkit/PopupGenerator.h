#pragma once

#include "engine/render/CameraBlur.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "toolkit/TweenActionTree.h"

namespace spellbough {

/// The root of a popup that has a camera and a canvas of its own, above a blurred and dimmed scene.
/// It shows itself from its first frame, and takes both with it when it is destroyed.
class PopupGenerator : public Component {
public:
    /// A number from 0 to 31 or a layer's name.
    std::string layer = "Popup";
    Curve showCurve = Curve::unit();
    Curve hideCurve = Curve::unit();
    /// The dim layer, in its colour at full strength.
    Handle<Image> background;
    /// Takes its place where the display cannot blur.
    Handle<Image> unsupportBackground;

    // Set by Instantiate.
    Handle<Camera> camera;
    Handle<Camera> parentCamera;
    Handle<Canvas> canvas;

    /// Builds a template whose root carries a PopupGenerator. Throws, leaving the scene as it was, without a main
    /// camera, a canvas of that camera or the popup's layer.
    static PopupGenerator& Instantiate(const Template& generator);

    void animateShow(float duration);
    /// Takes the blur and the dim away; the popup itself stays.
    void animateHide(float duration);

private:
    void onStart() override;
    void onDestroy() override;
    void moveAbove(Camera& main, const Canvas& top, int layerNumber);
    void dimWith(Image& shown, Color fullStrength, Image& hidden);
    void animate(Vec2 range, float duration, const Curve& curve);
    void setStrength(float strength);
    void removeTween();
    void removeBlur();

    /// The colours of the two dim layers at full strength.
    Color bgTColor;
    Color usBgTColor;
    BlurShader shader;
    Handle<Image> currentBackground;
    Color toColor;
    /// Not a number until a dim layer has been chosen.
    float toAlpha = std::numeric_limits<float>::quiet_NaN();
    Handle<CameraBlur> blur;
    Handle<TweenActionTree> tweenAction;
};

} // namespace spellbough
