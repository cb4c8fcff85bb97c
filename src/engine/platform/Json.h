#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spellbough {

using Json = nlohmann::ordered_json;

/// A checked view of one value in a designer's table. Whatever is missing, of the wrong kind or out of range throws a
/// std::runtime_error that names the file and the field: `trees.json: [2].leaf.size must be from 0 to 4`.
///
///     for (const JsonReader& row : JsonReader::load("trees.json").items())
///         trees.push_back({row["name"].text(), row["leaf"]["size"].number(0, 4), row.boolean("evergreen", false)});
class JsonReader {
public:
    /// Reads an asset.
    static JsonReader load(std::string_view path);
    static JsonReader parse(std::string_view text, std::string fileName);
    JsonReader(Json value, std::string fileName);

    /// A field that has to be there.
    JsonReader operator[](std::string_view key) const;
    /// A field that may be missing or null.
    std::optional<JsonReader> find(std::string_view key) const;
    /// The elements of an array.
    std::vector<JsonReader> items() const;
    /// The elements of an array that has to hold exactly `count`.
    std::vector<JsonReader> items(size_t count) const;
    /// The keys of an object, in file order.
    std::vector<std::string> keys() const;
    /// Rejects any other key, which catches the misspelling of an optional field.
    void allowOnly(std::initializer_list<std::string_view> allowed) const;

    int integer(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float number(float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max()) const;
    bool boolean() const;
    std::string text() const;
    /// The position of this text among `names`, for enumerations.
    int choice(std::initializer_list<std::string_view> names) const;

    // Optional fields.
    int integer(std::string_view key, int fallback) const;
    float number(std::string_view key, float fallback) const;
    bool boolean(std::string_view key, bool fallback) const;
    std::string text(std::string_view key, std::string fallback) const;

    const Json& json() const { return *value; }

    /// Throws for a rule of the caller's own; `problem` follows the field's name: "must not be empty".
    [[noreturn]] void fail(std::string_view problem) const;

private:
    JsonReader child(const Json& inner, std::string_view step) const;
    JsonReader field(const Json& inner, std::string_view key) const;

    std::shared_ptr<const Json> value; ///< Shares ownership of the whole document.
    std::string file;
    std::string path;
};

} // namespace spellbough
