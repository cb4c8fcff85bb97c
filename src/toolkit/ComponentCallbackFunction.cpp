#include "toolkit/ComponentCallbackFunction.h"

#include "toolkit/FuncGO.h"

namespace spellbough::ComponentCallbackFunction {

bool isInvokable(const ColliderCallbackInterface& callbackComponent, const Collider& coll) {
    const auto& filter = callbackComponent;
    const bool ignoring = !filter.ignoreTransforms.empty() || !filter.ignoreTags.empty();
    if (!ignoring && filter.acceptTransforms.empty() && filter.acceptTags.empty()) return true;

    const auto chain = filter.affectToParent ? FuncGO::getParents(coll.node()) : std::vector{&coll.node()};
    const Nodes candidates(chain.begin(), chain.end());
    const auto listed = [&candidates](const Nodes& nodes, const Tags& tags) {
        return isCollide(nodes, candidates) || isExist(getTags(candidates), tags);
    };
    return ignoring ? !listed(filter.ignoreTransforms, filter.ignoreTags)
                    : listed(filter.acceptTransforms, filter.acceptTags);
}

Tags getTags(const Nodes& transforms) {
    Tags tags;
    for (const auto& node : transforms) {
        if (node && !node->tag.empty()) tags.push_back(node->tag);
    }
    return tags;
}

bool isCollide(const Nodes& list1, const Nodes& list2) {
    const auto same = [](const Handle<Node>& a, const Handle<Node>& b) { return a && a == b; };
    return std::ranges::find_first_of(list1, list2, same) != list1.end();
}

bool isExist(const Tags& tags1, const Tags& list) {
    return std::ranges::any_of(tags1, [&list](std::string_view tag) { return isExist(tag, list); });
}

bool isExist(std::string_view tag, const Tags& list) {
    const bool blank = tag.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
    return !blank && std::ranges::find(list, tag) != list.end();
}

bool isExist(std::string_view tag, const Nodes& list) {
    return isExist(tag, getTags(list));
}

} // namespace spellbough::ComponentCallbackFunction
