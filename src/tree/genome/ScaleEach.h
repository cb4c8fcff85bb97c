#pragma once

#include <vector>

namespace spellbough {

/// A scaled copy of each record of a genome's list.
template <class Record>
std::vector<Record> scaleEach(const std::vector<Record>& records, float scale) {
    std::vector<Record> copies;
    copies.reserve(records.size());
    for (const Record& record : records) copies.push_back(record.scale(scale));
    return copies;
}

} // namespace spellbough
