/*
 * Makes the templates for leaves and flowers, including how they open, freeze and come apart. The
 * animation clips are built once per template and shared by the plants made from it, while size
 * and colour are drawn at random for each one. Clips find their targets by node path, so names
 * such as "blade", "bloom" and "frost" must match the children created here. Parameters on the
 * Animator then choose which clip plays.
 */
#include "scenes/tree/Foliage.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "tree/foliage/FlowerLightAbsorbe.h"
#include "tree/foliage/TreeLeaf.h"
#include "tree/foliage/WitherLeafParticleController.h"
#include "tree/foliage/WitheringFlower.h"

namespace spellbough {

namespace {

constexpr Color frostColor = Color::hex(0xe4f6ff, 0.85f);
constexpr int petalCount = 5;

std::shared_ptr<const Clip> share(const Clip& clip) {
    return std::make_shared<const Clip>(clip);
}

// Switches on the "frost" child under `path` and fades it in over 0.5. It relies on addFrost
// having been called for that same node.
std::shared_ptr<const Clip> frostOver(const std::string& path) {
    return share(Clip().active(path + "/frost", {{0, 1}}).alpha(path + "/frost", {{0, 0}, {0.5f, 1}}));
}

// The frost stretches over its parent, so it fits whatever random size the leaf or flower was
// given. It starts inactive and costs nothing to look at until the Freeze clip turns it on.
void addFrost(Node& picture, Art art) {
    picture.addChild("frost").stretch().setActive(false).add<Image>(art, frostColor);
}

/// Something light that rocks its way down.
ParticleStyle drifting(Art art, std::vector<Color> colors, Vec2 size) {
    // playOnEnable is off, so an emitter with this style waits to be told to play.
    return {.pictures = {art},
            .colors = std::move(colors),
            .playOnEnable = false,
            .direction = -90,
            .spread = 70,
            .speedRange = {0.1f, 0.35f},
            .lifetimeRange = {1.8f, 3},
            .sizeRange = size,
            .spinRange = {-150, 150},
            .gravity = {0.12f, -0.7f},
            .drag = 0.6f,
            .sway = 0.5f,
            .endSize = 0.7f,
            .fadeIn = 0.12f,
            .fadeOut = 0.4f};
}

// The look is captured by value, because the template is instantiated long after the caller's
// reference may be gone.
Template fallingLeaves(const LeafLook& look) {
    return {"Falling " + look.art.name(), [look](Node& root) {
                const ParticleStyle fall = drifting(look.art, look.colors, look.length * 0.85f);
                // At the end of a level the leaves rise, in celebration.
                ParticleStyle rise = fall;
                // Direction, speed and gravity are replaced to turn the fall into a rise, and
                // everything else, such as sway and fading, stays as in the fall. Since `rise` is
                // a copy, the falling style is unaffected.
                rise.direction = 75;
                rise.speedRange = {0.6f, 1.5f};
                rise.gravity = {0.6f, 0.35f};
                auto& player = root.add<WitherLeafParticleController>();
                player.fallParticle = root.addChild("fall").add<ParticleEmitter>(fall);
                player.endParticle = root.addChild("end").add<ParticleEmitter>(rise);
            }};
}

// Prepares the flower's end in a hidden "withering" node: a ring of separate petals, plus an
// emitter of the same petals drifting down.
void addLoosePetals(Node& flower, const FlowerLook& look, float size) {
    const Art petal = "tree/petal";
    Node& withering = flower.addChild("withering").setActive(false);
    Node& petals = withering.addChild("petals");
    for (int i = 0; i < petalCount; ++i) {
        // Pivoting at the bottom makes the petals fan out from the flower's centre, at 0, 72, 144,
        // 216 and 288 degrees. Each is half the flower's diameter, so the ring reaches as far as
        // the bloom did.
        Node& one = petals.addChild("petal", {0, 0}, Vec2(size / 2)).setPivot(anchor::bottom);
        one.setRotation(360.f * static_cast<float>(i) / petalCount).add<Image>(petal, look.petalColor);
    }
    withering.addChild("falling").add<ParticleEmitter>(drifting(petal, {look.petalColor}, Vec2(size / 2)));
    withering.add<WitheringFlower>();
}

} // namespace

Template leafTemplate(const LeafLook& look, Vec2 shedHeight) {
    // The blade lengthens faster than it widens, reaching full height at 0.55 and full width at
    // 0.75, so it looks folded at first.
    const auto unfold = share(Clip()
                                  .scaleY("blade", {{0, 0}, {0.55f, 1, Ease::OutBack}})
                                  .scaleX("blade", {{0, 0}, {0.75f, 1, Ease::OutCubic}}));
    // The blade is fully transparent at 0.45, just before its turn ends at 0.5.
    const auto wither = share(Clip().rotation("blade", {{0, 0}, {0.5f, 110}}).alpha("blade", {{0, 1}, {0.45f, 0}}));
    const auto freeze = frostOver("blade");
    return {"Leaf", [=, falling = fallingLeaves(look)](Node& root) {
                Random& random = engine().cosmeticRandom();
                // Dividing by the picture's height makes the leaf one unit tall, and one random
                // length then scales both sides, which keeps the proportions. A picture of 50 by
                // 100 with length 0.3 gives 0.15 by 0.3.
                const Vec2 size = look.art.size() / look.art.size().y * random.range(look.length.x, look.length.y);
                Node& blade = root.addChild("blade", {0, 0}, size).setPivot(anchor::bottom);
                blade.add<Image>(look.art, random.pick(look.colors));
                addFrost(blade, look.art);

                auto& animator = root.add<Animator>().add("Unfold", unfold).add("Wither", wither).add("Freeze", freeze);
                // Unfold plays from the start, and setting "withered" or "freezed" to 1 moves on
                // to the matching clip.
                animator.when("withered", 1, "Wither").when("freezed", 1, "Freeze").play("Unfold");
                auto& leaf = root.add<TreeLeaf>();
                leaf.randomMaximumBoughHeight = shedHeight;
                leaf.witherParticlePrefab = falling;
            }};
}

Template flowerTemplate(const FlowerLook& look) {
    // Holds the bloom at scale 0, so the flower stays unseen until "flowering" becomes 1 and Open
    // takes over.
    const auto bud = share(Clip().scale("bloom", {{0, 0}}));
    const auto open = share(Clip()
                                .scale("bloom", {{0, 0}, {0.8f, 1, Ease::OutBack}})
                                .rotation("bloom", {{0, -70}, {0.9f, 0, Ease::OutCubic}}));
    const auto freeze = frostOver("bloom");
    return {"Flower", [=](Node& root) {
                const float size = engine().cosmeticRandom().range(look.size.x, look.size.y);
                Node& bloom = root.addChild("bloom", {0, 0}, Vec2(size));
                bloom.add<Image>(look.art);
                addFrost(bloom, "tree/frost_flower");
                // The petals go under the root rather than the bloom, so the clips that scale and
                // turn the bloom leave them alone.
                addLoosePetals(root, look, size);

                auto& animator = root.add<Animator>().add("Bud", bud).add("Open", open).add("Freeze", freeze);
                animator.when("flowering", 1, "Open").when("freezed", 1, "Freeze").play("Bud");
                root.add<FlowerLightAbsorbe>().liveTimeWithoutLight = look.liveTimeWithoutLight;
            }};
}

} // namespace spellbough
