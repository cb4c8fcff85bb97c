/*
 * Keeps the day's challenges as one JSON text in the preference store. Construction parses that
 * text, makes a new set if parsing throws, the list is empty or the day has passed, and then
 * writes the outcome back. Later changes stay in memory until savePref runs, which setTodayViewed
 * does by itself.
 */
#include "treegame/daily/ChallengeController.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"

namespace spellbough {

ChallengeController& ChallengeController::instance() {
    return engine().shared<ChallengeController>();
}

ChallengeController::ChallengeController() {
    try {
        read(JsonReader::parse(engine().store().getString(prefKey), std::string(prefKey)));
    } catch (const std::runtime_error&) {
        // A throw half way through read can leave some challenges in the list. Emptying it makes
        // the next test replace the whole set.
        challenges.clear();
    }
    if (challenges.empty() || DayTime().isLastDay(day)) newChallenge();
    savePref();
}

void ChallengeController::read(const JsonReader& record) {
    day.todayDate = record["day"]["todayDate"].text();
    day.todayTicks = record["day"]["todayTicks"].integer();
    todayViewed = record.boolean("todayViewed", false);

    const auto texts = record["challengesJson"].items();
    const auto types = record["challengesType"].items(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto made = KnownClass::make(types[i].text());
        if (!made) types[i].fail("names no class");
        // An item's name passes the check above, because the same table makes items, but this cast
        // turns it into null.
        const auto& challenge = challenges.emplace_back(std::dynamic_pointer_cast<ChallengeFunction>(made));
        if (challenge) challenge->read(JsonReader::parse(texts[i].text(), std::string(prefKey)));
    }
}

void ChallengeController::newChallenge() {
    day = DayTime();
    challenges = ChallengeData::newChallenges();
    todayViewed = false;
}

void ChallengeController::savePref() const {
    Json challengesJson = Json::array();
    Json challengesType = Json::array();
    for (const auto& challenge : challenges) {
        if (!challenge) continue;
        // Each challenge is dumped to a text of its own inside the record, which is why read
        // parses twice. Both lists grow together, so place i in one belongs to place i in the
        // other.
        challengesJson.push_back(challenge->toJson().dump());
        challengesType.push_back(challenge->className());
    }
    const Json record{{"challengesJson", challengesJson},
                      {"challengesType", challengesType},
                      {"day", {{"todayDate", day.todayDate}, {"todayTicks", day.todayTicks}}},
                      {"todayViewed", todayViewed}};
    engine().store().setString(prefKey, record.dump());
}

void ChallengeController::setTodayViewed() {
    todayViewed = true;
    savePref();
}

} // namespace spellbough
