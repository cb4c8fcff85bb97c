#pragma once

#include "engine/scene/Node.h"

namespace spellbough {

class JsonReader;

/// The bark, leaves, flower and boughs of a tree's file, as a template whose root carries a Tree.
Template readTree(const JsonReader& file, const std::string& fileName);

/// One kind of tree, as its file under assets/trees describes it.
struct Species {
    /// Throws, naming the file and the field, when the file is at fault.
    static const Species& load(int number);

    Template tree;
    /// Each is built on a node that stands at the tree's root.
    std::vector<Template> lights;
    std::vector<Template> winds;
};

} // namespace spellbough
