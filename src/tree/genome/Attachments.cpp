/*
 * Decides what a bough will carry by writing orders onto its tiles; nothing is created here. Each
 * generator describes a row: a count, a first time and a first height are drawn once, then every
 * step moves on by a fixed spacing with some random height added. Heights are fractions of the
 * bough, with 1 at the tip, and placeOf turns them into a tile and a place on it. The orders keep
 * pointers into the generators and genomes, which therefore have to outlive them.
 */
#include "tree/genome/Attachments.h"

#include "tree/Tree.h"
#include "tree/genome/Draw.h"

namespace spellbough {

namespace {

// The cap applies before the draw, and the fraction is cut off, so a draw of 3.9 gives 3.
int drawCount(const AttachmentRow& row) {
    return static_cast<int>(draw(glm::min(row.loopCount, AttachmentRow::longestRow)));
}

// From 0.2 with a spacing of 0.1, step 3 lands at 0.5 plus the random part.
float drawHeight(const AttachmentRow& row, float firstHeight, int step) {
    return firstHeight + row.loopNormalizedHeight * static_cast<float>(step) +
           draw({0, row.normalizedRandomHeightRange});
}

// Turns a fraction of the bough's expected duration into a time: a first time of 0.1, a period of
// 0.05 and a duration of 20 put step 2 at 4.
float dueTime(const AttachmentRow& row, const Bough& bough, float firstTime, int step) {
    return (firstTime + row.loopNormalizedPeriod * static_cast<float>(step)) *
           bough.property.growthVariables.expectedDuration;
}

// True when the height range is exactly 1 to 1, so that the row can only start at the tip.
bool isTipGenerator(const ScionGenerator& generator) {
    return generator.normalizedRandomHeightPosition == Vec2(1);
}

// The caller ends the row at BeyondTip, but after TooSmall it still tries the next step.
enum class Attempt { Placed, TooSmall, BeyondTip };

Attempt orderScion(Bough& bough, const ScionGenerator& generator, float firstTime, float firstHeight, int step) {
    // The same index picks the angle range and its clamp, so the two lists must run in parallel.
    const std::size_t side = drawIndex(generator.scionRandomAngles);
    const float height = drawHeight(generator, firstHeight, step);
    if (height > 1) return Attempt::BeyondTip;

    // The power is step + 1, so even the first scion is reduced: with a loop scale of 0.8, step 0
    // gives 0.8 and step 1 gives 0.64, each times the random scale.
    const float scale =
        std::pow(generator.loopChildScale, static_cast<float>(step + 1)) * draw(generator.boughScaleRandom);
    const auto& genomes = generator.BoughProperties();
    const BoughPropertyContainer* genome = genomes[drawIndex(genomes)];
    const Bough* parent = bough.parent();
    const float expectedHeight = scale * bough.property.growthVariables.boughHeight;
    // The limit comes from the bough's own parent, so a bough without a parent takes scions of any
    // size.
    if (parent && expectedHeight < parent->property.scionGenerateParameter.minimumScionExpectedHeight) {
        return Attempt::TooSmall;
    }

    const auto [tile, yv] = bough.placeOf(height);
    bough.tiles[tile].scionOrders.push_back({.time = dueTime(generator, bough, firstTime, step),
                                             .yv = yv,
                                             .angle = draw(generator.scionRandomAngles[side]),
                                             .angleClamp = generator.scionAnglesClamp[side],
                                             .boughScale = scale,
                                             .boughScaleRatio = draw(generator.boughScaleSpeedRandom),
                                             .waitForTile = generator.waitForTile,
                                             .boughProperty = genome});
    return Attempt::Placed;
}

/// Tries to give a bough that has none a child at its very tip.
Attempt orderTipScion(Bough& bough, const std::vector<ScionGenerator>& generators) {
    // If some generators are meant for the tip, they alone compete; otherwise all of them do. The
    // list is never empty as long as the caller passes at least one generator.
    const bool anyTipGenerator = std::ranges::any_of(generators, isTipGenerator);
    std::vector<const ScionGenerator*> candidates;
    for (const ScionGenerator& generator : generators) {
        if (!anyTipGenerator || isTipGenerator(generator)) candidates.push_back(&generator);
    }
    const ScionGenerator& chosen = *candidates[drawIndex(candidates)];
    // Height 1 and step 0 aim at the tip, but the attempt can still fail if the scion is too small
    // or its random height goes past 1.
    return orderScion(bough, chosen, draw(chosen.normalizedRandomTimePoint), 1, 0);
}

} // namespace

void LeafGenerateParameter::addLeafOrder(Bough& bough) const {
    for (const LeafGenerator& generator : leafGenerators) {
        const int count = drawCount(generator);
        const float firstTime = draw(generator.normalizedRandomTimePoint);
        const float firstHeight = draw(generator.normalizedRandomHeightPosition);
        for (int step = 0; step < count; ++step) {
            const std::size_t side = drawIndex(generator.leafRandomAngles);
            const float height = drawHeight(generator, firstHeight, step);
            // Leaves stop short of the tip, whereas a scion may sit at exactly 1.
            if (height >= 1) break;
            const Template& leaf = generator.treeLeafRandom[drawIndex(generator.treeLeafRandom)];
            const auto [tile, yv] = bough.placeOf(height);
            bough.tiles[tile].leafOrders.push_back({.time = dueTime(generator, bough, firstTime, step),
                                                    .yv = yv,
                                                    .xu = draw(generator.leafRandomXU[side]),
                                                    .angle = draw(generator.leafRandomAngles[side]),
                                                    .waitForTile = generator.waitForTile,
                                                    .treeLeaf = &leaf});
        }
    }
}

void LightAbsorbGenerateParameter::addLighAbsorbOrder(Bough& bough) const {
    // Flowers depend on the age of the trunk, so a young bough on an old tree can bear them;
    // without a main bough, this bough's own time counts.
    const Bough& trunk = bough.tree.mainBough ? *bough.tree.mainBough : bough;
    for (const LightAbsorbGenerator& generator : lightAbsorbGenerators) {
        if (generator.requireTimeOld > trunk.time) continue;
        const int count = drawCount(generator);
        const float firstHeight = draw(generator.normalizedRandomHeightPosition);
        for (int step = 0; step < count; ++step) {
            const std::size_t side = drawIndex(generator.lightAbsorbRandomAngles);
            const float height = drawHeight(generator, firstHeight, step);
            if (height >= 1) break;
            const Template& flower = generator.lightAbsorbs[drawIndex(generator.lightAbsorbs)];
            const auto [tile, yv] = bough.placeOf(height);
            // Raised together with the order; the poison lowers it again when it empties the list.
            bough.tiles[tile].lightAbsorbOrdering = true;
            // The absorbing height is shared out over the tiles, so 2 on a bough of 10 tiles
            // becomes 0.2.
            bough.tiles[tile].lightAbsorbOrders.push_back(
                {.generatorParameter = &generator,
                 .absorbingHeight = generator.absorbingHeight / static_cast<float>(bough.tileCount()),
                 .lightInitalizeTime = draw(generator.lightInitalizeTime),
                 .yv = yv,
                 .xu = draw(generator.lightAbsorbRandomXU[side]),
                 .angle = draw(generator.lightAbsorbRandomAngles[side]),
                 .waitForTile = generator.waitForTile,
                 .lightAbsorbPrefab = &flower});
        }
    }
}

// Collects the genome pointers on first use and keeps them, so behaviours added to the list later
// are not picked up.
const std::vector<const BoughPropertyContainer*>& ScionGenerator::BoughProperties() const {
    if (_BoughProperties.empty()) {
        for (const BoughPropertyBehavior* genome : BoughPropertiesBehavior)
            _BoughProperties.push_back(&genome->container);
    }
    return _BoughProperties;
}

// Only the random scale range changes: 0.5 to 1 scaled by 2 becomes 1 to 2.
ScionGenerator ScionGenerator::scale(float scale) const {
    ScionGenerator copy = *this;
    copy.boughScaleRandom *= scale;
    return copy;
}

// The three minimum heights stay as they are, so scaling down can push more scions below the
// limit.
ScionGenerateParameter ScionGenerateParameter::scale(float scale) const {
    return {minimumScionVisibleHeight, minimumScionExpectedHeight, minimumParentHeight,
            scaleEach(scionGenerators, scale)};
}

// Returns how many scions were ordered, including the extra one at the tip.
int ScionGenerateParameter::addScionOrder(Bough& bough) const {
    int placed = 0;
    bool tipPlaced = false;
    for (const ScionGenerator& generator : scionGenerators) {
        const int count = drawCount(generator);
        const float firstTime = draw(generator.normalizedRandomTimePoint);
        const float firstHeight = draw(generator.normalizedRandomHeightPosition);
        for (int step = 0; step < count; ++step) {
            const Attempt attempt = orderScion(bough, generator, firstTime, firstHeight, step);
            if (attempt == Attempt::BeyondTip) break;
            if (attempt == Attempt::TooSmall) continue;
            ++placed;
            // What counts is where the row started: any scion placed from a row that begins at 1
            // settles the tip.
            tipPlaced = tipPlaced || firstHeight == 1;
        }
    }
    // A bough whose rows left the tip bare gets one more attempt there.
    if (!tipPlaced && !scionGenerators.empty() && orderTipScion(bough, scionGenerators) == Attempt::Placed) ++placed;
    return placed;
}

} // namespace spellbough
