#pragma once

#include <memory>
#include <string_view>

namespace spellbough {

/// Something that is stored by the name of its class.
class KnownClass {
public:
    virtual ~KnownClass() = default;
    virtual std::string_view className() const = 0;

    /// Null for a name that is not in the fixed table, so stored text can never make anything else.
    static std::shared_ptr<KnownClass> make(std::string_view name);
};

} // namespace spellbough
