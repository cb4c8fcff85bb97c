/*
 * Runs the alpha of a cover image from 1 to 0 on entering and from 0 to 1 on leaving. Both halves
 * return their scaled duration, so at scale 0.5 the default leaving half reports 0.35 seconds.
 */
#include "treegame/transitions/FadeColorSceneSwitch.h"

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "toolkit/TweenActionTree.h"

namespace spellbough {

float FadeColorSceneSwitch::sceneIn(float scale, const Curve& curve) {
    fade({1, 0}, durationIn * scale, curve).onFinish = [this] { image().setEnabled(false); };
    return durationIn * scale;
}

float FadeColorSceneSwitch::sceneOut(float scale, const Curve& curve) {
    fade({0, 1}, durationOut * scale, curve);
    return durationOut * scale;
}

Image& FadeColorSceneSwitch::image() const {
    return *Handle<Image>(node().findFirst<Image>(Node::Search::All));
}

TweenActionTree& FadeColorSceneSwitch::fade(Vec2 alphas, float seconds, const Curve& curve) {
    node().ensure<Canvas>().camera = Camera::main();
    Image& cover = image();
    // The entering half disables the image at its end, so leaving has to enable it again.
    cover.setEnabled(true);
    return play([&cover](float alpha) { cover.color.a = alpha; }, alphas, seconds, curve);
}

} // namespace spellbough
