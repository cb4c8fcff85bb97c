#pragma once

#include "engine/physics/ContactListener.h"

namespace spellbough {

/// The filter of the contact callbacks. With anything to ignore, all else passes and the accept lists go unused;
/// otherwise only what is accepted passes, or everything when nothing is listed.
class ColliderCallbackInterface : public ContactListener {
public:
    std::vector<std::string> ignoreTags;
    std::vector<std::string> acceptTags;
    std::vector<Handle<Node>> ignoreTransforms;
    std::vector<Handle<Node>> acceptTransforms;
    /// Also tests the other node's ancestors.
    bool affectToParent = false;
};

} // namespace spellbough
