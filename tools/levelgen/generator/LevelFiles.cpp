#include "levelgen/generator/LevelFiles.h"

#include "levelgen/generator/LevelGenerator.h"
#include "levelgen/generator/LevelRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <stdexcept>

namespace levelgen {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json rowOf(const Level& level, const LevelPlan& plan) {
    // The wheel is always written with dashes: the game would take three letters without them for a single tile.
    return {{"IDGroup", plan.group},
            {"GroupName", plan.groupName},
            {"IDLevel", plan.id},
            {"Word", fmt::to_string(fmt::join(level.wheel, "-"))},
            {"Code", fmt::to_string(fmt::join(level.rows, "\n"))},
            {"WordBonus", fmt::to_string(fmt::join(level.accepted, "\n"))},
            {"IDPage", plan.page},
            {"CountPage", plan.pagesInGroup}};
}

/// Writes every file under a temporary name first, so that a full disk cannot leave half a game.
void replaceFiles(const std::map<fs::path, Json>& files) {
    auto temporary = [](fs::path file) { return file += ".new"; };
    for (const auto& [file, rows] : files) {
        std::ofstream out(temporary(file), std::ios::binary);
        out << rows.dump(2) << '\n';
        out.close();
        if (out) continue;
        std::error_code ignored;
        for (const auto& written : files) fs::remove(temporary(written.first), ignored);
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
    for (const auto& [file, rows] : files) fs::rename(temporary(file), file);
}

} // namespace

void makeLevelFiles(const Options& options, const std::vector<LevelPlan>& plans) {
    const Lexicon lexicon(options.scowl, options.words);
    LevelGenerator generator(lexicon, options.seed);
    std::vector<Level> levels;
    levels.reserve(plans.size());
    for (const LevelPlan& plan : plans) levels.push_back(generator.make(plan));
    if (const auto faults = faultsOf(levels, plans, lexicon); !faults.empty())
        throw std::runtime_error(fmt::format("the levels break the rules:\n{}", fmt::join(faults, "\n")));

    std::map<fs::path, Json> files;
    for (std::size_t index = 0; index < levels.size(); ++index)
        files[options.out / fmt::format("{}.json", plans[index].group)].push_back(rowOf(levels[index], plans[index]));
    fs::create_directories(options.out);
    replaceFiles(files);
}

} // namespace levelgen
