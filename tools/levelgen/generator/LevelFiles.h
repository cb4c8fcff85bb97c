#pragma once

#include "levelgen/generator/Level.h"
#include "levelgen/generator/LevelPlan.h"

#include <cstdint>
#include <filesystem>

namespace levelgen {

struct Options {
    std::filesystem::path scowl = "/usr/share/dict/scowl";
    std::filesystem::path words = "tools/levelgen/words";
    std::filesystem::path out = "assets/Group";
    std::uint32_t seed = 1;
    /// Keep the levels already in `out` and remake only those that the word lists no longer allow.
    bool mend = false;
};

/// Generates the planned levels, checks them and writes a file for each group. On a failure it throws
/// std::runtime_error; no existing file is touched until all the new ones are written in full. Returns the ids of
/// the levels that a mend remade.
std::vector<int> makeLevelFiles(const Options& options, const std::vector<LevelPlan>& plans = planLevels());

} // namespace levelgen
