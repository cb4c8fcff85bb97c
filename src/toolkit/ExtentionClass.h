#pragma once

#include "engine/scene/Node.h"

namespace spellbough::ExtentionClass {

/// On the node and all below it, inactive ones included, parents before their children.
template <class T>
std::vector<T*> GetComponentsInAllChildren(const Node& node) {
    return node.findAll<T>(Node::Search::All);
}

} // namespace spellbough::ExtentionClass
