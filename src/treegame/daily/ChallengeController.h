#pragma once

#include "core/DayTime.h"
#include "treegame/daily/ChallengeFunction.h"

namespace spellbough {

/// The day's challenges. Making the store loads them, replaces a set that is damaged or of an earlier day, and saves.
class ChallengeController {
public:
    /// Made on the first request.
    static ChallengeController& instance();

    ChallengeController();

    /// Not stored by itself.
    void newChallenge();
    void savePref() const;
    void setTodayViewed();

    /// A place is null when its stored class is no challenge. Such a place is not stored again.
    Challenges challenges;
    DayTime day;
    bool todayViewed = false;

private:
    static constexpr std::string_view prefKey = "chall";

    void read(const JsonReader& record);
};

} // namespace spellbough
