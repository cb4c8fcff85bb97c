/*
 * Turns a genome document into linked kinds of bough and hands out the trunks among them.
 * readGenomes first writes out the kinds that build on others, then creates a blank named entry
 * for each kind, and then fills the entries through the read functions, which follow the blocks of
 * the document. The limits set here are what the growth code relies on when it divides by a value
 * or picks from a list. A bad value stops the whole reading, so no half-read genome gets out.
 */
#include "tree/genome/GenomeFile.h"

#include "toolkit/ReadValues.h"

namespace spellbough {

namespace {

using Genomes = std::vector<BoughPropertyBehavior>;

// The lower limit tiny keeps values that are later divided by, such as standardTileHeight and the
// height speeds, above zero. The tile count is bounded through the tile height, with mostTiles.
constexpr float tiny = 1e-4f;
constexpr float huge = 1e6f;
constexpr float mostTiles = 1000;

template <class Read>
auto readList(const JsonReader& list, Read read) {
    std::vector<std::invoke_result_t<Read, const JsonReader&>> values;
    for (const JsonReader& item : list.items()) values.push_back(read(item));
    return values;
}

template <class Read>
auto readFilledList(const JsonReader& list, Read read) {
    // drawIndex cannot pick from an empty list, so lists that are drawn from come through here and
    // not straight through readList.
    if (list.items().empty()) list.fail("must not be empty");
    return readList(list, read);
}

std::vector<Vec2> readRanges(const JsonReader& list) {
    return readFilledList(list, [](const JsonReader& item) { return readPair(item); });
}

/// A list that is read at the same index as a list of angles.
std::vector<Vec2> readPartner(const JsonReader& list, const std::vector<Vec2>& angles) {
    // Three ranges of angles need at least three entries here, or the shared index could run past
    // the end. A longer list passes.
    if (list.items().size() < angles.size()) list.fail("must have an entry for each range of angles");
    return readRanges(list);
}

/// A list of [position, value] points joined by straight lines.
Curve readCurve(const JsonReader& list) {
    Curve curve;
    for (const Vec2 point : readFilledList(list, [](const JsonReader& item) { return readPair(item, 0, huge); })) {
        // The first point has nothing to rise from. After it, equal positions fail too: [0, 1]
        // followed by [0, 2] is refused.
        if (!curve.keys.empty() && point.x <= curve.duration()) list.fail("must have rising positions");
        curve.keys.push_back({point.x, point.y, Ease::Linear});
    }
    return curve;
}

// Gives a reference into the map. The callers copy the value, so no genome holds on to the map
// itself.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& known, const JsonReader& name) {
    const auto found = known.find(name.text());
    if (found == known.end()) name.fail("names nothing that the tree has");
    return found->second;
}

std::vector<Template> readTemplates(const JsonReader& list, const std::map<std::string, Template>& known) {
    return readFilledList(list, [&](const JsonReader& name) { return lookUp(known, name); });
}

// The pointer leads into the vector itself, so it stays good only while no entry is added or
// removed.
const BoughPropertyBehavior* findGenome(const Genomes& genomes, const JsonReader& name) {
    const auto found = std::ranges::find(genomes, name.text(), &BoughPropertyBehavior::name);
    if (found == genomes.end()) name.fail("names no kind of bough");
    return &*found;
}

// Designated initializers must follow the order of the struct's fields, here and in readWind,
// readGrowth and readRow.
GrowthLightParameter readLight(const JsonReader& in) {
    return {.useSmoothDamp = in["useSmoothDamp"].boolean(),
            .rootAngleClamp = readPair(in["rootAngleClamp"]),
            .tileAngleClamp = readPair(in["tileAngleClamp"]),
            .speed = in["speed"].number(0, huge),
            .speedCurve = readCurve(in["speedCurve"]),
            .rootSpawnAngleRatio = in["rootSpawnAngleRatio"].number(0, huge)};
}

WindParameter readWind(const JsonReader& in) {
    return {.attract = in["attract"].number(0, huge),
            .attractBeginCurve = readCurve(in["attractBeginCurve"]),
            .attractEndCurve = readCurve(in["attractEndCurve"]),
            .linearDrag = in["linearDrag"].number(0, huge),
            .swayWeightScale = readPair(in["swayWeightScale"]),
            .swayPeriod = readPair(in["swayPeriod"], 0, huge),
            .swayVelocityPerSecond = readPair(in["swayVelocityPerSecond"], 0, huge),
            .maximumSwayVelocity = in["maximumSwayVelocity"].number(0, huge),
            .maximumForce = in["maximumForce"].number(0, huge)};
}

GrowthParameter readGrowth(const JsonReader& in, const GenomeParts& parts) {
    // Read first because the lowest tile height depends on it: a bough 50 high needs tiles of at
    // least 0.05, which keeps it to about 1000 of them.
    const float boughHeight = in["boughHeight"].number(tiny, huge);
    return {.boughHeight = boughHeight,
            .tileHeight = in["tileHeight"].number(boughHeight / mostTiles, huge),
            .tileSproutScale = in["tileSproutScale"].number(0, huge),
            .rendererScale = in["rendererScale"].integer(1, 16),
            .standardTileHeight = in["standardTileHeight"].number(tiny, huge),
            .tileAllHeightSpeedScale = in["tileAllHeightSpeedScale"].number(0, 1),
            .randomHeightSpeed = readPair(in["randomHeightSpeed"], tiny, huge),
            .tileSproutHeightRatio = in["tileSproutHeightRatio"].number(0, 1),
            .randomWidthSpeed = readPair(in["randomWidthSpeed"], 0, huge),
            .speedCurve = readCurve(in["speedCurve"]),
            .speedCurveTime = in["speedCurveTime"].number(tiny, huge),
            .boughFigure = readCurve(in["boughFigure"]),
            .parentForceGrowthRatio = in["parentForceGrowthRatio"].number(0, huge),
            .deviationSpeed = in["deviationSpeed"].number(0, huge),
            .material = lookUp(parts.materials, in["material"]),
            .lightParameter = readLight(in["lightParameter"]),
            .windParameter = readWind(in["windParameter"])};
}

BoughAngleParameter readAngles(const JsonReader& in) {
    // startAngle is not among the allowed fields, so it keeps its default of 0.
    in.allowOnly({"angles", "loopFromIndex", "randomFlipValue", "totalMaximumAngle"});
    BoughAngleParameter out;
    out.angles = readList(in["angles"], [](const JsonReader& stretch) {
        return BoughTileAngle{readPair(stretch["angleRandom"]), readPair(stretch["normalizedHeightRandom"], 0, huge)};
    });
    // A field left out keeps the struct's default. The index must name an existing stretch: three
    // stretches allow 0 to 2. An empty list allows only 0, and generateAngle then returns before
    // using it.
    if (const auto index = in.find("loopFromIndex")) {
        out.loopFromIndex = index->integer(0, std::max(static_cast<int>(out.angles.size()) - 1, 0));
    }
    out.randomFlipValue = in.boolean("randomFlipValue", false);
    if (const auto cap = in.find("totalMaximumAngle")) out.totalMaximumAngle = cap->number(0, huge);
    return out;
}

// The duration starts at tiny because setSwayingOrder divides by it. Start times and durations may
// exceed 1, which is the bough's whole expected duration.
BoughTileSwayingElement readSway(const JsonReader& in) {
    return {readPair(in["normalizedYPositionRandom"], 0, 1), readPair(in["normalizedAffectHeightRandom"], 0, 1),
            readRanges(in["swayAngleRandom"]), readPair(in["normalizedSwayingStartTimeRandom"], 0, huge),
            readPair(in["normalizedSwayingDurationRandom"], tiny, huge)};
}

// Leaves, flowers and scions each start from this row and add their own fields. The limits on
// height let through the (1, 1) that marks a scion continuing its bough.
AttachmentRow readRow(const JsonReader& in) {
    return {.normalizedRandomHeightPosition = readPair(in["normalizedRandomHeightPosition"], 0, 1),
            .normalizedRandomHeightRange = in["normalizedRandomHeightRange"].number(0, 1),
            .loopCount = readPair(in["loopCount"], 0, huge),
            .loopNormalizedPeriod = in["loopNormalizedPeriod"].number(0, huge),
            .loopNormalizedHeight = in["loopNormalizedHeight"].number(0, 1),
            .waitForTile = in["waitForTile"].boolean()};
}

LeafGenerator readLeaves(const JsonReader& in, const GenomeParts& parts) {
    LeafGenerator out{readRow(in)};
    out.normalizedRandomTimePoint = readPair(in["normalizedRandomTimePoint"], 0, huge);
    out.leafRandomAngles = readRanges(in["leafRandomAngles"]);
    // The angles must be read before this, since their number sets how many partners are needed.
    out.leafRandomXU = readPartner(in["leafRandomXU"], out.leafRandomAngles);
    out.treeLeafRandom = readTemplates(in["treeLeafRandom"], parts.leaves);
    return out;
}

LightAbsorbGenerator readFlowers(const JsonReader& in, const GenomeParts& parts) {
    LightAbsorbGenerator out{readRow(in)};
    // IDs stop one short of the count, so a lightCount of 1 leaves only 0.
    out.lightID = in["lightID"].integer(0, parts.lightCount - 1);
    out.absorbByEndPoint = in["absorbByEndPoint"].boolean();
    out.requireTimeOld = in["requireTimeOld"].number(0, huge);
    out.absorbingHeight = readPair(in["absorbingHeight"], 0, huge);
    out.lightInitalizeTime = readPair(in["lightInitalizeTime"], 0, huge);
    out.lightAbsorbRandomAngles = readRanges(in["lightAbsorbRandomAngles"]);
    out.lightAbsorbRandomXU = readPartner(in["lightAbsorbRandomXU"], out.lightAbsorbRandomAngles);
    out.lightAbsorbs = readTemplates(in["lightAbsorbs"], parts.flowers);
    return out;
}

// The list must already hold every name, since a child may be of a later kind or of the same kind
// as its bough. The entries may still be blank, as only their addresses are taken here.
ScionGenerator readScionRow(const JsonReader& in, const Genomes& genomes) {
    ScionGenerator out{readRow(in)};
    out.normalizedRandomTimePoint = readPair(in["normalizedRandomTimePoint"], 0, huge);
    out.scionRandomAngles = readRanges(in["scionRandomAngles"]);
    out.scionAnglesClamp = readPartner(in["scionAnglesClamp"], out.scionRandomAngles);
    out.loopChildScale = in["loopChildScale"].number(tiny, huge);
    out.boughScaleRandom = readPair(in["boughScaleRandom"], tiny, huge);
    out.boughScaleSpeedRandom = readPair(in["boughScaleSpeedRandom"], tiny, huge);
    out.BoughPropertiesBehavior = readFilledList(in["BoughPropertiesBehavior"],
                                                 [&](const JsonReader& name) { return findGenome(genomes, name); });
    return out;
}

// The list of generators may be empty, which gives a bough without children.
ScionGenerateParameter readScions(const JsonReader& in, const Genomes& genomes) {
    return {in["minimumScionVisibleHeight"].number(0, huge), in["minimumScionExpectedHeight"].number(0, huge),
            in["minimumParentHeight"].number(0, huge),
            readList(in["scionGenerators"], [&](const JsonReader& row) { return readScionRow(row, genomes); })};
}

BoughPropertyContainer readGenome(const JsonReader& in, const GenomeParts& parts, const Genomes& genomes) {
    // A kind still carries "like" after withLikesResolved has merged it, so the field has to be
    // allowed here.
    in.allowOnly({"like", "angleProperty", "swayings", "growthProperty", "scionProperty", "leafGenerators",
                  "lightAbsorbGenerators"});
    // The document holds swayings, leafGenerators and lightAbsorbGenerators as plain lists, and
    // the inner braces wrap each in its parameter struct. The order must match the fields of
    // BoughPropertyContainer.
    return {readAngles(in["angleProperty"]),
            {readList(in["swayings"], readSway)},
            readGrowth(in["growthProperty"], parts),
            readScions(in["scionProperty"], genomes),
            {readList(in["leafGenerators"], [&](const JsonReader& row) { return readLeaves(row, parts); })},
            {readList(in["lightAbsorbGenerators"], [&](const JsonReader& row) { return readFlowers(row, parts); })}};
}

/// Writes out in full every kind of bough that is "like" an earlier one.
Json withLikesResolved(Json document, const std::string& fileName) {
    const JsonReader boughs = JsonReader(document, fileName)["boughs"];
    Json resolved = Json::object();
    for (const std::string& name : boughs.keys()) {
        Json genome = Json::object();
        if (const auto like = boughs[name].find("like")) {
            // Only finished kinds are in resolved, so a kind cannot be like itself or a later one.
            // A chain of likes needs no recursion, because the kind it names is already complete.
            if (!resolved.contains(like->text())) like->fail("must name an earlier kind of bough");
            genome = resolved[like->text()];
        }
        // The merge goes down into nested objects but replaces lists whole. A growthProperty that
        // states only tileHeight keeps the other inherited growth fields, while a swayings list
        // displaces the inherited one. A null removes the field.
        genome.merge_patch(boughs[name].json());
        resolved[name] = std::move(genome);
    }
    // Done after the loop, so that the loop reads each kind as it was written.
    document["boughs"] = std::move(resolved);
    return document;
}

} // namespace

std::vector<std::shared_ptr<const BoughPropertyBehavior>> readGenomes(Json document, const std::string& fileName,
                                                                      const GenomeParts& parts) {
    const JsonReader file(withLikesResolved(std::move(document), fileName), fileName);
    const JsonReader boughs = file["boughs"];

    // Genomes name one another in circles, so all exist before any is read, and they share one owner.
    const auto genomes = std::make_shared<Genomes>();
    for (const std::string& name : boughs.keys()) genomes->push_back({name});
    // Fills the entries in place. Adding one from here on could move the vector's storage and
    // leave the pointers in the scion rows dangling.
    for (BoughPropertyBehavior& genome : *genomes) genome.container = readGenome(boughs[genome.name], parts, *genomes);

    // A trunk listed twice yields two pointers to the same genome.
    return readFilledList(file["trunks"], [&](const JsonReader& name) {
        const BoughPropertyBehavior* trunk = findGenome(*genomes, name);
        // Other kinds may leave the list empty, and generateAngle then gives their tiles after the
        // first a turn of 0.
        if (trunk->container.angleProperty.angles.empty()) {
            boughs[trunk->name]["angleProperty"]["angles"].fail("must not be empty for a trunk");
        }
        // The aliasing constructor points at one trunk but shares ownership of the whole vector.
        // The genomes refer to each other by plain pointers, so their circles hold nothing alive
        // by themselves.
        return std::shared_ptr<const BoughPropertyBehavior>(genomes, trunk);
    });
}

} // namespace spellbough
