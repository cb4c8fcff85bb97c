/*
 * Puts a growing tree and the tool that cuts it into a scene. buildTreeGenerator makes sure there
 * is one TotalLightController, loads the species, and places the generator beside a node holding
 * its lights and winds. buildSlicer sets up a blade with its trails, a SliceDrag that moves it,
 * and the sound and sparks of a cut. The two builders don't call each other.
 */
#include "scenes/tree/TreeBuilder.h"

#include "core/SoundController.h"
#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Trail.h"
#include "scenes/tree/Species.h"
#include "tree/fields/RegisterAs.h"
#include "tree/fields/TreeDirectionalWindBehaviour.h"
#include "tree/slicing/SliceDrag.h"

namespace spellbough {

namespace {

constexpr Color bladeColor = Color::hex(0xfffaf0);

// A wind whose radii are the largest float, so distance doesn't limit it. No vector or weight is
// set here, unlike the winds that come from a species' file.
void addTapGust(Node& parent) {
    Node& node = parent.addChild("tap gust");
    auto& wind = node.add<TreeDirectionalWindBehaviour>();
    wind.minimumRadius = wind.maximumRadius = std::numeric_limits<float>::max();
    node.add<RegisterAsWind>();
}

void addTrail(Node& blade, Color color, float width) {
    auto& trail = blade.add<Trail>();
    trail.color = color;
    trail.width = width;
    // Both of the blade's trails share this lifetime, so they end at the same point behind the
    // finger.
    trail.lifetime = 0.22f;
}

/// A snip, a glint and a spray of sparks wherever the blade bites.
void addCutSparks(Node& parent, SliceController& slicer) {
    // Both emitters have playOnEnable off and emit when a cut is reported: one glint that swells
    // as it fades, and seven sparks that slow down, sink and shrink.
    auto& glint = parent.addChild("glint").add<ParticleEmitter>(ParticleStyle{.pictures = {"ui/glow"},
                                                                              .colors = {bladeColor},
                                                                              .playOnEnable = false,
                                                                              .lifetimeRange = Vec2(0.3f),
                                                                              .sizeRange = Vec2(0.5f),
                                                                              .endSize = 2,
                                                                              .fadeOut = 1});
    auto& sparks =
        parent.addChild("sparks").add<ParticleEmitter>(ParticleStyle{.pictures = {"ui/sparkle"},
                                                                     .colors = {bladeColor, Color::hex(0xffe08a)},
                                                                     .playOnEnable = false,
                                                                     .speedRange = {0.7f, 2.2f},
                                                                     .lifetimeRange = {0.35f, 0.7f},
                                                                     .sizeRange = {0.08f, 0.18f},
                                                                     .spinRange = {-200, 200},
                                                                     .gravity = {0, -2},
                                                                     .drag = 2.5f,
                                                                     .endSize = 0.3f});
    // The lambda holds references to both emitters. They are children of the same parent and are
    // meant to live and go together.
    slicer.onSliced.connect(sparks, [&glint, &sparks](const SlicedBough& piece) {
        // Without a SoundController the cut is silent, but the sparks still appear.
        if (const auto& sound = SoundController::instance) sound->PlaySfxIsExist(sound->Snip);
        glint.emitAt(piece.localOriginPosition);
        sparks.emitAt(piece.localOriginPosition, 7);
    });
}

} // namespace

TreeGenerator& buildTreeGenerator(Node& parent, Vec2 position, const TreeOptions& options) {
    // At the top of the scene, so that it is created even while the tree's own node is inactive.
    if (!engine().root().findFirst<TotalLightController>())
        engine().root().addChild("light and wind").add<TotalLightController>();

    // The reference points into the cache of loaded species, so a second generator of the same
    // species doesn't read the file again.
    const Species& species = Species::load(options.species);
    Node& root = parent.addChild("tree generator", position);
    auto& generator = root.add<TreeGenerator>();
    generator.treePrefabs = species.tree;

    // The fields stand beside the generator, whose only child is its tree.
    Node& fields = parent.addChild("tree fields", position);
    // Light positions in the file are measured from the tree's root, which works because the
    // fields node shares the generator's position. With the generator at (2, 0), a light at (1, 3)
    // stands at (3, 3) in the parent's space.
    if (options.lights) {
        for (const Template& light : species.lights) instantiate(light, fields);
    }
    if (options.winds) {
        for (const Template& wind : species.winds) instantiate(wind, fields);
    }
    if (options.tapGust) addTapGust(fields);
    return generator;
}

SliceController& buildSlicer(Node& parent, const std::string& routerTag) {
    Node& root = parent.addChild("slicer");

    // The blade's node follows the finger and is switched off between swipes, so the rest lives beside it.
    Node& blade = root.addChild("blade");
    // The golden edge keeps the pale streak visible against a pale sky.
    addTrail(blade, Color::hex(0xffb52e, 0.85f), 0.2f);
    // Added second, over the wider golden one. The widths 0.2 and 0.12 leave a golden edge of 0.04
    // on either side.
    addTrail(blade, bladeColor, 0.12f);
    auto& slicer = blade.add<SliceController>();
    slicer.normalizedOffsetClamp = 0.15f;
    slicer.slicedColor = bladeColor.withAlpha(0);
    slicer.slicedFadeDuration = 5;

    // The drag sits on the root, which stays active, because on the blade it would be switched off
    // along with it and could not start the next swipe.
    auto& drag = root.add<SliceDrag>();
    drag.parentTag = routerTag;
    drag.slice = slicer;
    // Under the root too, so a glint or spark that is still fading isn't cut short when the blade
    // is switched off.
    addCutSparks(root, slicer);
    return slicer;
}

} // namespace spellbough
