#pragma once

#include "toolkit/ColliderCallbackInterface.h"

namespace spellbough::ComponentCallbackFunction {

using Nodes = std::vector<Handle<Node>>;
using Tags = std::vector<std::string>;

/// Whether a contact with `coll` passes the component's filter.
bool isInvokable(const ColliderCallbackInterface& callbackComponent, const Collider& coll);

/// Without the empty ones.
Tags getTags(const Nodes& transforms);
/// Whether some node is in both lists.
bool isCollide(const Nodes& list1, const Nodes& list2);
/// Tags match exactly, and a blank one never does.
bool isExist(const Tags& tags1, const Tags& list);
bool isExist(std::string_view tag, const Tags& list);
bool isExist(std::string_view tag, const Nodes& list);

} // namespace spellbough::ComponentCallbackFunction
