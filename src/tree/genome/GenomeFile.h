#pragma once

#include "engine/platform/Json.h"
#include "tree/genome/BoughProperty.h"

#include <map>

namespace spellbough {

/// The things of the look that a genome file refers to by name.
struct GenomeParts {
    std::map<std::string, std::shared_ptr<const Material>> materials;
    std::map<std::string, Template> leaves;
    std::map<std::string, Template> flowers;
    /// Light IDs run from 0 up to this.
    int lightCount = 1;
};

/// Reads the kinds of bough under "boughs" and returns those that "trunks" lists; each keeps all the others alive.
/// A kind with `"like": "other"` states only how it differs from that earlier one.
/// Throws, naming `fileName` and the field, for anything that a tree could not grow from.
std::vector<std::shared_ptr<const BoughPropertyBehavior>> readGenomes(Json document, const std::string& fileName,
                                                                      const GenomeParts& parts);

} // namespace spellbough
