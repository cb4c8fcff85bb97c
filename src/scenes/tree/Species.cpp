/*
 * Turns a species' JSON file into templates for its tree, lights and winds. Species::load picks
 * the file by number and caches the result, readSpecies gathers the parts, and readTree is also
 * open to callers that have a file of their own. Values are read and checked while loading, and
 * the templates capture the results, so building a node never goes back to the JSON.
 */
#include "scenes/tree/Species.h"

#include "scenes/tree/Foliage.h"
#include "scenes/tree/TreeBuilder.h"
#include "toolkit/ReadValues.h"
#include "tree/fields/RegisterAs.h"
#include "tree/fields/TreeDirectionalWind.h"
#include "tree/fields/TreePointLight.h"
#include "tree/genome/GenomeFile.h"

#include <fmt/format.h>

namespace spellbough {

namespace {

// The position in this list is the species' number, and the name is also the file's: number 1
// loads trees/cherry.json. Reordering the names would give players' trees another look.
constexpr std::array<const char*, treeSpeciesCount> speciesNames{"linden", "cherry", "maple", "willow"};
constexpr float farthest = 1e4f;

// Collects the materials, leaves and flowers under the names by which the genomes are given them.
GenomeParts readParts(const JsonReader& file) {
    GenomeParts parts;
    // White, because the bark's colour is that of the tiles, which poison and ice change.
    parts.materials["bark"] = std::make_shared<const Material>(Material{.name = "bark", .ribbon = true});

    const JsonReader leaves = file["leaves"];
    LeafLook leaf{leaves["art"].text(), readPair(leaves["length"], 0.01f, 2)};
    for (const JsonReader& color : leaves["colors"].items()) leaf.colors.push_back(readColor(color));
    // Each leaf picks one of these colours at random, so there must be at least one to pick.
    if (leaf.colors.empty()) leaves["colors"].fail("must not be empty");
    // One template per named range. They share picture, lengths and colours, and differ in the
    // height at which the leaf drops.
    for (const std::string& name : leaves["shedHeights"].keys()) {
        parts.leaves[name] = leafTemplate(leaf, readPair(leaves["shedHeights"][name]));
    }

    const JsonReader flower = file["flower"];
    parts.flowers["flower"] =
        flowerTemplate({flower["art"].text(), readPair(flower["size"], 0.01f, 2), readColor(flower["petalColor"]),
                        flower["liveTimeWithoutLight"].number(0, farthest)});
    return parts;
}

Template readLight(const JsonReader& in) {
    const Vec2 position = readPair(in["lightPosition"]);
    const float weight = in["lightWeight"].number();
    const float inner = in["minimumRadius"].number(0, farthest);
    // The inner radius is the lower bound for the outer one: with an inner radius of 2, anything
    // from 2 to 10000 is accepted and 1.5 is refused.
    const float outer = in["maximumRadius"].number(inner, farthest);
    const bool grow = in["growLight"].boolean();
    const bool tile = in["tileLight"].boolean();
    const bool absorb = in["absorbLight"].boolean();
    return {in["name"].text(), [=](Node& node) {
                auto& light = node.setPosition(position).add<TreePointLightBehaviour>();
                light.lightWeight = weight;
                light.minimumRadius = inner;
                light.maximumRadius = outer;
                // The three flags are independent, so one light can serve several purposes or
                // none.
                if (grow) node.add<RegisterAsGrowLight>();
                if (tile) node.add<RegisterAsTileLight>();
                if (absorb) node.add<RegisterAsAbsorbLight>();
            }};
}

Template readWind(const JsonReader& in) {
    const Vec2 vector = readPair(in["windVector"]);
    const float weight = in["windWeight"].number();
    return {in["name"].text(), [=](Node& node) {
                auto& wind = node.add<TreeDirectionalWind>();
                wind.windVector = vector;
                wind.windWeight = weight;
                // A wind has no radius in the file. Both of its radii get the largest distance
                // used here, which is meant to cover the whole scene.
                wind.minimumRadius = wind.maximumRadius = farthest;
                node.add<RegisterAsWind>();
            }};
}

Species readSpecies(const std::string& fileName) {
    const JsonReader file = JsonReader::load(fileName);
    Species species{readTree(file, fileName)};
    for (const JsonReader& light : file["lights"].items()) species.lights.push_back(readLight(light));
    for (const JsonReader& wind : file["winds"].items()) species.winds.push_back(readWind(wind));
    return species;
}

} // namespace

Template readTree(const JsonReader& file, const std::string& fileName) {
    // The genomes are read once, outside the lambda, so trees built from this template start from
    // the same result without parsing again.
    const auto genomes = readGenomes(file.json(), fileName, readParts(file));
    const Color bark = readColor(file["bark"]);
    const int maxLeaf = file["maxLeaf"].integer(0, 5000);
    return {"Tree", [=](Node& root) {
                auto& tree = root.add<Tree>();
                tree.properties = genomes;
                tree.defaultColor = bark;
                tree.maxLeaf = maxLeaf;
                // Shorter than any twig, or the twigs would fill the cap on young boughs for good.
                tree.miniScionHeight = 0.05f;
                // Boughs, leaves, flowers and cut pieces each get a parent of their own, created
                // in this order so that leaves come after the boughs and flowers after the leaves.
                tree.meshParent = root.addChild("boughs");
                tree.leafParent = root.addChild("leaves");
                tree.lightAbsorberParents = {root.addChild("flowers")};
                tree.slicedParent = root.addChild("pieces");
            }};
}

// Reads a species on first use and keeps it for the rest of the program, so the returned reference
// stays valid. A number outside 0 to 3 makes at() throw. If reading throws, the slot stays empty
// and the next call tries again.
const Species& Species::load(int number) {
    static std::array<std::optional<Species>, treeSpeciesCount> loaded;
    std::optional<Species>& species = loaded.at(number);
    if (!species) species = readSpecies(fmt::format("trees/{}.json", speciesNames.at(number)));
    return *species;
}

} // namespace spellbough
