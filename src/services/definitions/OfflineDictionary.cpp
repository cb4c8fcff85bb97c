/*
 * Produces the entry for a word from the game's own text or from WordNet. The constructor loads
 * the own texts and the preferred phrases into maps, while WordNet is consulted on disk at each
 * look-up. Own text is returned whole; WordNet's senses are reordered and then cut to a few for
 * each part of speech.
 */
#include "services/definitions/OfflineDictionary.h"

#include "engine/platform/Json.h"
#include "engine/platform/Resources.h"

#include <algorithm>

namespace spellbough {
namespace {

/// RUN has over fifty senses, and the later ones are too fine to be worth scrolling past.
constexpr int mostSensesOfAClass = 5;

} // namespace

// Locating one known file gives the folder that the look-ups read from.
OfflineDictionary::OfflineDictionary() : wordNetFolder(resources::require("wordnet/index.noun").parent_path()) {
    const JsonReader file = JsonReader::load("definitions.json");
    file.allowOnly({"own", "everyday"});
    for (const std::string& word : file["own"].keys()) {
        const JsonReader senses = file["own"][word];
        for (const std::string& partOfSpeech : senses.keys())
            own[word].push_back({partOfSpeech, senses[partOfSpeech].text()});
    }
    for (const std::string& word : file["everyday"].keys()) everyday[word] = file["everyday"][word].text();
}

OfflineDictionary::Entry OfflineDictionary::lookUp(const std::string& word) const {
    if (own.contains(word)) return {"Spellbough", "written for Spellbough", own.at(word)};

    std::vector<Sense> senses = lookUpInWordNet(wordNetFolder, word);
    if (everyday.contains(word)) {
        const auto first = std::ranges::find_if(
            senses, [&](const Sense& sense) { return sense.text.find(everyday.at(word)) != std::string::npos; });
        // Moves the one sense forward and keeps the order of the rest: A, B, C with C chosen
        // becomes C, A, B. A phrase that matches nothing changes nothing.
        if (first != senses.end()) std::rotate(senses.begin(), first, first + 1);
    }

    Entry entry{"WordNet 3.0, Princeton University",
                "from WordNet 3.0 Copyright 2006 by Princeton University. All rights reserved.",
                {}};
    std::map<std::string, int> shown;
    for (const Sense& sense : senses) {
        // Counted per part of speech, so a sixth noun sense is dropped while a verb sense after it
        // is kept.
        if (++shown[sense.partOfSpeech] <= mostSensesOfAClass) entry.senses.push_back(sense);
    }
    return entry;
}

} // namespace spellbough
