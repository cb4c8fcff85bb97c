#pragma once

#include <array>
#include <string>

namespace spellbough {

/// The stored progress of one tree level, kept as plain values in the store. It loads itself when it is made.
class LevelPref {
public:
    static constexpr std::size_t starCount = 3;

    explicit LevelPref(int levelID);

    /// A damaged star text reads as no stars.
    void loadFromPref();
    void saveToPref() const;

    bool preOpen = false;
    std::array<bool, starCount> stars{};

private:
    std::string preOpenKey;
    std::string starKey;
};

} // namespace spellbough
