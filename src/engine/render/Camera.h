#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

/// An orthographic view of the world from its node's position. Cameras draw in order of depth.
class Camera : public Component {
public:
    /// At this size and on the reference screen, one world unit is 192 canvas units.
    static constexpr float standardSize = 5;
    enum class Clear { Color, Nothing };

    /// Adds a scene's main camera at the origin. A scene does this first.
    static Camera& addMain(Node& root, Color background = Color::hex(0x26304f));
    /// Null when the scene has none.
    static Camera* main();
    /// Every running camera, lowest depth first.
    static const std::vector<Handle<Camera>>& all();
    /// The view of a camera of the standard size at the origin.
    static Affine standardView();

    /// Half the height of the view, in world units.
    float orthographicSize = standardSize;
    float depth = 0;
    Clear clear = Clear::Color;
    Color background{0, 0, 0, 1};
    /// One bit for each layer of world nodes that it draws. It draws its own canvases whatever their layer.
    std::uint32_t cullingMask = ~0U;

    /// From the world to virtual pixels.
    Affine view() const;
    Vec2 worldToScreen(Vec2 point) const { return view()(point); }
    Vec2 screenToWorld(Vec2 pixels) const { return view().inverse()(pixels); }
    Rect visibleWorld() const;

private:
    void onEnable() override;
};

} // namespace spellbough
