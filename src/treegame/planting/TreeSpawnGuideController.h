#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Node.h"

namespace spellbough {

/// The dotted arc that shows where a tree will grow. It glides after the aim, and grows and shrinks as it comes and
/// goes. Angles are degrees clockwise.
class TreeSpawnGuideController : public Component {
public:
    /// The shape of the arc.
    struct Parameter {
        float startAngle = 0;
        /// The turn at each dot.
        float loopAngle = 0;
        float distance = 0;
        Vec2 origin{0};
        /// The direction of no aim.
        Vec2 normal{0, 1};
    };

    /// The present shape and size, their targets, and the seconds left to reach each.
    struct AnimParameter {
        /// Empty until the first aim.
        std::optional<Parameter> from;
        std::optional<Parameter> to;
        float time = 0;
        float scaleFrom = 0;
        float scaleTo = 0;
        float scaleTime = 0;

        void resize(float target, float seconds);
        void advance(float dt);
    };

    void UpdateGuide(Vec2 origin, float startAngle, float loopAngle, float distance, Vec2 normal, float duration);
    void show();
    void hide();

    /// Builds one dot, whose root carries an Image.
    Template dotPrefab;
    /// At least 2.
    int numberOfDots = 2;
    /// These three are seconds: to appear, to go, and to follow a new aim.
    float showSpeed = 0;
    float hideSpeed = 0;
    float swaySpeed = 0;
    /// The size of the hidden arc, as a factor.
    float hideScaleTo = 0;
    /// Factors on a dot's alpha and size, from the first dot at 0 to the last at 1.
    Curve colorCurve{{0, 1}};
    Curve scaleCurve{{0, 1}};
    AnimParameter motion;

private:
    void onCreate() override;
    void onUpdate(float dt) override;
    void draw();
    float placeOf(int dot) const { return static_cast<float>(dot) / static_cast<float>(numberOfDots - 1); }

    /// The dots.
    std::vector<Handle<Node>> childs;
    Vec2 standardScale{1};
    std::optional<float> oldDotScale;
    bool isShow = false;
    SequenceId hideAction = 0;
};

} // namespace spellbough
