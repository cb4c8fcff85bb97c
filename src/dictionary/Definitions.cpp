/*
 * Builds the address that asks for a word's definitions, and turns the JSON answer into numbered
 * plain text with a source name. readDefinitions has parseList check the answer as a whole, then
 * readPreferred or readAll turns each object into a record, and numberedText joins the records
 * into one string. The checks report failure by throwing BadAnswer, which readDefinitions turns
 * into an empty optional, so one bad definition rejects the whole answer.
 */
#include "dictionary/Definitions.h"

#include "engine/platform/Log.h"
#include "toolkit/FuncStr.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace spellbough {
namespace {

// The sorted kind of JSON, because the ordered kind takes quadratic time over many keys and recurses as it grows.
using Value = nlohmann::json;

// Used twice: as the limit asked for in the address, and as the longest list that parseList
// accepts.
constexpr std::size_t definitionLimit = 200;
constexpr const char* preferredSource = "wiktionary";
constexpr const char* unnamedSources = "wordnet, century, ahd - 5";

// An answer is read and laid out within one frame. These bound that work, well above what a real entry needs.
constexpr std::size_t largestAnswer = 256 * 1024;
constexpr std::size_t longestEntry = 64 * 1024;
// ReplaceString searches the rest of the text again for each different tag, so its work grows with
// tags times length. This bounds the one factor and longestEntry the other.
constexpr std::ptrdiff_t mostTags = 2048;
constexpr int deepestNesting = 16;

struct BadAnswer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Works byte by byte, so a letter of two UTF-8 bytes becomes two escapes: C3 A9 gives "%C3%A9".
// The cast keeps bytes above 7F from being formatted as negative numbers. A full stop is escaped
// as well.
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_~";
    std::string encoded;
    for (const char c : text) {
        if (plain.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

// A list or object uses up one level and a plain value none: [[1]] fits in 2 levels but not in 1.
// The recursion stops when the levels run out, so a deep answer cannot drive this check deep
// either.
bool nestsWithin(const Value& value, int levels) {
    if (value.is_primitive()) return true;
    const auto fits = [levels](const Value& inner) { return nestsWithin(inner, levels - 1); };
    return levels > 0 && std::all_of(value.begin(), value.end(), fits);
}

/// Null when the key is missing or null.
const Value* fieldOf(const Value& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// A value that is not a string is given as its JSON text, so the number 5 reads as "5". A missing
// or null field gives an empty string, or throws when required; an empty string that is present
// satisfies required.
std::string textOf(const Value& object, const char* key, bool required = false) {
    const Value* field = fieldOf(object, key);
    if (field) return field->is_string() ? field->get<std::string>() : field->dump();
    if (required) throw BadAnswer(fmt::format("a definition has no {}", key));
    return {};
}

DataDic::List listOf(const Value& object, const char* key) {
    const Value* field = fieldOf(object, key);
    if (field && !field->is_array()) throw BadAnswer(fmt::format("{} is not a list", key));
    return field ? field->get<DataDic::List>() : DataDic::List{};
}

// Going through textOf lets 12 and "12" both read as 12. The whole text must be used up: "12.5"
// stops at the point and throws, as do an empty string and a number too large for an int. No score
// at all counts as 0.
int scoreOf(const Value& object) {
    if (!fieldOf(object, "score")) return 0;
    const std::string text = textOf(object, "score");
    int score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (error != std::errc{} || end != text.data() + text.size()) throw BadAnswer("a score is not a whole number");
    return score;
}

// The flag covers the text fields only; a missing list is accepted either way and stays empty.
DataDic readRecord(const Value& object, bool textsRequired) {
    if (!object.is_object()) throw BadAnswer("a definition is not an object");
    const auto text = [&](const char* key) { return textOf(object, key, textsRequired); };
    const auto list = [&](const char* key) { return listOf(object, key); };
    return {.partOfSpeech = text("partOfSpeech"),
            .attributionText = text("attributionText"),
            .sourceDictionary = text("sourceDictionary"),
            .text = text("text"),
            .labels = list("labels"),
            .citations = list("citations"),
            .word = text("word"),
            .relatedWords = list("relatedWords"),
            .exampleUses = list("exampleUses"),
            .textProns = list("textProns"),
            .notes = list("notes"),
            .attributionUrl = text("attributionUrl"),
            .wordnikUrl = text("wordnikUrl")};
}

Value parseList(std::string_view answer) {
    if (answer.size() > largestAnswer) throw BadAnswer("it is too large");
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an array
    // and so fails the next check.
    Value list = Value::parse(answer, nullptr, false);
    if (!list.is_array()) throw BadAnswer("it is not a JSON array");
    if (list.empty()) throw BadAnswer("it is empty");
    if (list.size() > definitionLimit) throw BadAnswer("it holds more than was asked for");
    if (!nestsWithin(list, deepestNesting)) throw BadAnswer("it is nested too deeply");
    return list;
}

// A template, so that it takes vectors of DataDic and of DataDicAll alike.
template <class Record>
std::string numberedText(const std::vector<Record>& records) {
    std::string shown;
    // Measured on the raw text, before any tag is removed, so that ReplaceString never runs on an
    // oversized answer.
    for (const DataDic& record : records) shown += record.partOfSpeech + record.text + record.sourceDictionary;
    if (shown.size() > longestEntry || std::ranges::count(shown, '<') > mostTags) throw BadAnswer("it is too long");

    std::string text;
    for (int number = 1; const DataDic& record : records)
        text += fmt::format("{}. ({}) {}\n", number++, record.partOfSpeech, ReplaceString(record.text));
    return text;
}

DictionaryEntry readPreferred(const Value& list) {
    std::vector<DataDic> records;
    for (const Value& object : list) records.push_back(readRecord(object, true));
    return {numberedText(records), preferredSource};
}

DictionaryEntry readAll(const Value& list) {
    std::vector<DataDicAll> records;
    for (const Value& object : list)
        records.push_back(
            {readRecord(object, false), textOf(object, "id"), textOf(object, "sequence"), scoreOf(object)});
    // The first record that names its source speaks for the whole entry, even if later ones name
    // others.
    const auto named = std::ranges::find_if(records, [](const DataDic& d) { return !d.sourceDictionary.empty(); });
    return {numberedText(records), named == records.end() ? unnamedSources : named->sourceDictionary};
}

} // namespace

std::string definitionsAddress(std::string_view base, const std::string& word, Sources sources, std::string_view key) {
    // Without this, a base ending in a slash would give "//v4" in the address.
    if (base.ends_with('/')) base.remove_suffix(1);
    return fmt::format("{}/v4/word.json/{}/definitions?limit={}&includeRelated=false&sourceDictionaries={}"
                       "&useCanonical=false&includeTags=false&api_key={}",
                       base, percentEncoded(FuncStr::lowerCase(FuncStr::trimmed(word))), definitionLimit,
                       sources == Sources::All ? "all" : preferredSource, percentEncoded(key));
}

std::optional<DictionaryEntry> readDefinitions(std::string_view answer, Sources sources) {
    try {
        const Value list = parseList(answer);
        return sources == Sources::All ? readAll(list) : readPreferred(list);
    } catch (const BadAnswer& fault) {
        // Nothing of the answer is quoted, since a server may echo the access key.
        log::debug("The dictionary's answer is of no use: {}", fault.what());
        return std::nullopt;
    }
}

// Each round takes the first tag and erases all its copies. "<i>a</i> <i>b</i>" loses both "<i>"
// in the first round and both "</i>" in the second, leaving "a b". No "<" stands before the first
// tag, so the search can start there. An unclosed "<" has to end the loop, since checkHave would
// stay true for ever.
std::string ReplaceString(std::string text) {
    while (checkHave(text)) {
        const std::size_t open = text.find('<');
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        const std::string tag = text.substr(open, close - open + 1);
        for (std::size_t at = open; at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
    }
    return text;
}

} // namespace spellbough
