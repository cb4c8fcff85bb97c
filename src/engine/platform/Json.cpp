/*
 * Parses JSON and hands out readers that check a value's kind and range as it is taken. A reader
 * points to one value inside a shared document and carries the file name and the path walked so
 * far, so that fail can say where the trouble is. Lookups build further readers through child and
 * field; a check that does not hold ends in fail, which throws a FileError.
 */
#include "engine/platform/Json.h"

#include "engine/platform/FileError.h"
#include "engine/platform/Resources.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace spellbough {
namespace {

/// The line that a player finds the fault on. The parser counts a line break that it has just read as the start of
/// the next line, which for a word cut short at the end of a line names the line below it.
std::size_t lineOf(std::string_view text, std::size_t bytesRead) {
    std::string_view read = text.substr(0, std::min(bytesRead, text.size()));
    read = read.substr(0, read.find_last_not_of(" \t\r\n") + 1);
    return 1 + static_cast<std::size_t>(std::ranges::count(read, '\n'));
}

} // namespace

JsonReader JsonReader::load(std::string_view path) {
    return parse(resources::read(path), std::string(path));
}

JsonReader JsonReader::parse(std::string_view text, std::string fileName) {
    // Copying a value recurses, and parsing copies, so unbounded nesting would overflow the stack.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        constexpr int deepest = 64;
        // FileError is not a Json::exception, so it passes the catch below unchanged.
        if (depth > deepest)
            throw FileError(fileName + ": the file is nested too deeply",
                            FileError::nameOf(fileName) + " is nested too deeply", fileName);
        return true;
    };
    try {
        return {Json::parse(text, limitDepth), fileName};
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();
        const auto* parsing = dynamic_cast<const Json::parse_error*>(&error);
        const std::string where = parsing ? fmt::format(" (line {})", lineOf(text, parsing->byte)) : "";
        // The library's message starts with a bracketed code and a space, which is cut off here.
        throw FileError(fmt::format("{}: {}", fileName, what.substr(what.find(' ') + 1)),
                        fmt::format("{} is not valid JSON{}", FileError::nameOf(fileName), where), fileName);
    }
}

JsonReader::JsonReader(Json value, std::string fileName)
    : value(std::make_shared<const Json>(std::move(value))), file(std::move(fileName)) {}

JsonReader JsonReader::child(const Json& inner, std::string_view step) const {
    JsonReader reader = *this;
    // Points at `inner` but shares ownership of the whole document, so a child may outlive the
    // reader it came from. `inner` must therefore lie within that document.
    reader.value = {value, &inner};
    reader.path += step;
    return reader;
}

JsonReader JsonReader::field(const Json& inner, std::string_view key) const {
    // From "[2]" the key "leaf" leads to "[2].leaf", and from the top to just "leaf".
    return child(inner, fmt::format("{}{}", path.empty() ? "" : ".", key));
}

JsonReader JsonReader::operator[](std::string_view key) const {
    if (auto found = find(key)) return *std::move(found);
    // There is no value to point at, so the reader's own stands in; only the path matters to fail.
    field(*value, key).fail("is missing");
}

std::optional<JsonReader> JsonReader::find(std::string_view key) const {
    if (!value->is_object()) fail("must be an object");
    const auto found = value->find(std::string(key));
    // Null counts as absent, so operator[] rejects it as missing too.
    if (found == value->end() || found->is_null()) return std::nullopt;
    return field(*found, key);
}

std::vector<JsonReader> JsonReader::items() const {
    if (!value->is_array()) fail("must be an array");
    std::vector<JsonReader> readers;
    readers.reserve(value->size());
    for (const Json& item : *value) readers.push_back(child(item, fmt::format("[{}]", readers.size())));
    return readers;
}

std::vector<JsonReader> JsonReader::items(size_t count) const {
    std::vector<JsonReader> readers = items();
    if (readers.size() != count) fail(fmt::format("must hold {} values", count));
    return readers;
}

std::vector<std::string> JsonReader::keys() const {
    if (!value->is_object()) fail("must be an object");
    std::vector<std::string> names;
    for (const auto& item : value->items()) names.push_back(item.key());
    return names;
}

void JsonReader::allowOnly(std::initializer_list<std::string_view> allowed) const {
    // keys() first makes sure that this is an object; the first unknown key in file order is
    // reported.
    for (const std::string& key : keys())
        if (std::ranges::find(allowed, key) == allowed.end()) field(*value, key).fail("is not a known key");
}

int JsonReader::integer(int min, int max) const {
    if (!value->is_number_integer()) fail("must be a whole number");
    // A double holds any int exactly and also shows numbers beyond it: 3000000000 is refused here,
    // whereas get<int> would first cut it down to a wrong value.
    const auto wide = value->get<double>();
    if (wide < min || wide > max) fail(fmt::format("must be from {} to {}", min, max));
    return value->get<int>();
}

float JsonReader::number(float min, float max) const {
    if (!value->is_number()) fail("must be a number");
    // The bounds are checked after narrowing: 0.1 as a double lies just below 0.1f and would fail
    // a minimum of 0.1f.
    const auto narrow = value->get<float>();
    if (narrow < min || narrow > max) fail(fmt::format("must be from {} to {}", min, max));
    return narrow;
}

bool JsonReader::boolean() const {
    if (!value->is_boolean()) fail("must be true or false");
    return value->get<bool>();
}

std::string JsonReader::text() const {
    if (!value->is_string()) fail("must be a text");
    return value->get<std::string>();
}

int JsonReader::choice(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, text());
    if (found == names.end()) fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    // For names {"low", "high"} the text "high" gives 1, so the order must match the caller's
    // enumeration.
    return static_cast<int>(found - names.begin());
}

// The fallback covers only a missing or null field; one of the wrong kind still throws.
int JsonReader::integer(std::string_view key, int fallback) const {
    const auto found = find(key);
    return found ? found->integer() : fallback;
}

float JsonReader::number(std::string_view key, float fallback) const {
    const auto found = find(key);
    return found ? found->number() : fallback;
}

bool JsonReader::boolean(std::string_view key, bool fallback) const {
    const auto found = find(key);
    return found ? found->boolean() : fallback;
}

std::string JsonReader::text(std::string_view key, std::string fallback) const {
    const auto found = find(key);
    return found ? found->text() : std::move(fallback);
}

void JsonReader::fail(std::string_view problem) const {
    // An empty path means the document's top value.
    throw FileError(fmt::format("{}: {} {}", file, path.empty() ? "the file" : path, problem),
                    path.empty() ? fmt::format("{} {}", FileError::nameOf(file), problem)
                                 : fmt::format("In {}, {} {}", FileError::nameOf(file), path, problem),
                    file);
}

} // namespace spellbough
