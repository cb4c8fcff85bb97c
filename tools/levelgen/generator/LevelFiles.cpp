/*
 * Turns a list of plans into one JSON file for each group, by making every level anew or by
 * mending the levels that the files hold already. makeLevelFiles drives the work and goes through
 * the plans in order, because the generator weighs each level against the words and wheels of
 * those before it. Levels and plans are matched by position throughout. The finished set is
 * checked as a whole, and only then grouped by file and handed to replaceFiles.
 */
#include "levelgen/generator/LevelFiles.h"

#include "levelgen/generator/LevelGenerator.h"
#include "levelgen/generator/LevelRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace levelgen {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The ordered JSON type writes the keys in the order given here. A wheel of CAT is written as
// C-A-T.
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
    // Takes its path by value, so the caller's stays as it is. 3.json becomes 3.json.new in the
    // same folder, which makes the later step a plain rename.
    auto temporary = [](fs::path file) { return file += ".new"; };
    for (const auto& [file, rows] : files) {
        std::ofstream out(temporary(file), std::ios::binary);
        out << rows.dump(2) << '\n';
        // Closing flushes what is still buffered, so a full disk may show only here. The stream is
        // therefore tested after the close, not before.
        out.close();
        if (out) continue;
        std::error_code ignored;
        // Some of these files may not have been started yet. The overload with an error code keeps
        // a missing one from throwing in place of the error below.
        for (const auto& written : files) fs::remove(temporary(written.first), ignored);
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
    for (const auto& [file, rows] : files) fs::rename(temporary(file), file);
}

/// A mended level repeats no answer of the levels this close to it.
constexpr std::size_t neighbourhood = 5;

fs::path fileOf(const Options& options, const LevelPlan& plan) {
    return options.out / fmt::format("{}.json", plan.group);
}

/// The levels that the group files hold now, in order, with their bonus words left out.
std::vector<Level> readLevels(const Options& options, const std::vector<LevelPlan>& plans) {
    std::vector<Level> levels;
    for (std::size_t index = 0; index < plans.size(); ++index) {
        // The plans of a group stand next to each other, so each file is read once, at the first
        // plan of its group.
        if (index > 0 && plans[index].group == plans[index - 1].group) continue;
        const fs::path file = fileOf(options, plans[index]);
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
        try {
            for (const Json& row : Json::parse(in)) {
                Level& level = levels.emplace_back();
                level.wheel = row.at("Word").get<std::string>();
                std::erase(level.wheel, '-');
                std::istringstream code(row.at("Code").get<std::string>());
                for (std::string line; std::getline(code, line);) level.rows.push_back(line);
            }
        } catch (const Json::exception& error) {
            // Broken JSON, a missing key and a value of the wrong type all end up here, and leave
            // as the one error type that callers expect, with the file named.
            throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), error.what()));
        }
    }
    // Callers pair levels with plans by index, so a file with a row too many or too few would
    // shift all the levels after it.
    if (levels.size() != plans.size())
        throw std::runtime_error(
            fmt::format("{} holds {} levels, not {}", options.out.string(), levels.size(), plans.size()));
    return levels;
}

} // namespace

std::vector<int> makeLevelFiles(const Options& options, const std::vector<LevelPlan>& plans) {
    const Lexicon lexicon(options.scowl, options.words);
    LevelGenerator generator(lexicon, options.seed);
    std::vector<Level> levels;
    levels.reserve(plans.size());
    std::vector<int> mended;
    if (options.mend) {
        const std::vector<Level> old = readLevels(options, plans);
        // This has to be finished before the first level is mended. The mended level's own letters
        // are released again in LevelGenerator::remake.
        for (const Level& level : old) generator.reserveWheel(level.wheel);
        for (std::size_t index = 0; index < old.size(); ++index) {
            // The accepted words are worked out afresh, so a change in the bonus words alone does
            // not count as a fault and leaves the grid as it was.
            const Level current{old[index].wheel, old[index].rows, lexicon.acceptedFrom(old[index].wheel)};
            if (faultsOf(current, plans[index], lexicon).empty()) {
                generator.keep(current, plans[index]);
                levels.push_back(current);
            } else {
                std::set<std::string> nearby;
                // The inner minimum keeps the unsigned subtraction from wrapping: index 2 gives 2
                // - 2 = 0, and the window runs on to index 7 or the last level. Levels before this
                // one are read from `levels`, where they may already be mended, and later ones
                // from `old`.
                for (std::size_t other = index - std::min(index, neighbourhood);
                     other <= std::min(index + neighbourhood, old.size() - 1); ++other)
                    if (other != index)
                        for (auto& answer : answersOf((other < index ? levels[other] : old[other]).rows))
                            nearby.insert(std::move(answer));
                levels.push_back(generator.mend(old[index], plans[index], std::move(nearby)));
                mended.push_back(plans[index].id);
            }
        }
    } else {
        for (const LevelPlan& plan : plans) levels.push_back(generator.make(plan));
    }
    if (const auto faults = faultsOf(levels, plans, lexicon); !faults.empty())
        throw std::runtime_error(fmt::format("the levels break the rules:\n{}", fmt::join(faults, "\n")));

    std::map<fs::path, Json> files;
    // Pushing to a new, null entry turns it into an array, and the rows of a file keep the order
    // of the plans.
    for (std::size_t index = 0; index < levels.size(); ++index)
        files[fileOf(options, plans[index])].push_back(rowOf(levels[index], plans[index]));
    fs::create_directories(options.out);
    replaceFiles(files);
    return mended;
}

} // namespace levelgen
