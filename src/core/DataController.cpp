/*
 * Turns the shipped JSON files into rows, and rows into the game's records. Each Load function
 * opens a file and hands it to its read function, which goes through readRows and checks the
 * fields as it copies them. ConverToGroupData and toItemQuest then build on those checks: they
 * take the rows as valid and convert without testing the ranges again.
 */
#include "core/DataController.h"

#include "engine/platform/Json.h"
#include "toolkit/FuncStr.h"

#include <charconv>
#include <fmt/core.h>

namespace spellbough {
namespace {

// Spreadsheets export numbers as texts, so both forms serve.
int wholeNumber(const JsonReader& field) {
    if (!field.json().is_string()) return field.integer();
    const std::string text = field.text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" would pass as 12 without
    // the test of `end`. Blanks, a leading plus sign and numbers too big for an int fail as well.
    if (error != std::errc{} || end != text.data() + text.size()) field.fail("must be a whole number");
    return value;
}

template <class Enumeration>
int valueOf(const JsonReader& field) {
    // The argument only selects the overload of highestValue by its type; its value is not used.
    const int value = wholeNumber(field), highest = highestValue(Enumeration{});
    // Checked here because toItemQuest casts the number without a test. For TypeGift 6 passes and
    // 7 fails.
    if (value < 0 || value > highest) field.fail(fmt::format("must be from 0 to {}", highest));
    return value;
}

using FuncStr::trimmed;
using FuncStr::upperCase;

template <class ReadRow>
auto readRows(const JsonReader& file, ReadRow readRow) {
    std::vector<decltype(readRow(file))> rows;
    for (const JsonReader& row : file.items()) rows.push_back(readRow(row));
    // Callers can therefore count on a first row, which ConverToGroupData needs.
    if (rows.empty()) file.fail("must hold at least one row");
    return rows;
}

} // namespace

std::vector<RootData> DataController::LoadListData(std::string_view fileName) {
    return readLevels(JsonReader::load(fmt::format("Group/{}.json", fileName)));
}

std::vector<QuestRoot> DataController::LoadListQuest(std::string_view fileName) {
    return readQuests(JsonReader::load(fmt::format("ListQuest/{}.json", fileName)));
}

std::vector<GiftRoot> DataController::LoadListDailyGift(std::string_view fileName) {
    return readDailyGifts(JsonReader::load(fmt::format("DailyGift/{}.json", fileName)));
}

std::vector<RootData> DataController::readLevels(const JsonReader& file) {
    return readRows(file, [&](const JsonReader& row) {
        // Only the first row has to describe the group.
        const auto groupNumber = [&](std::string_view key) -> std::optional<int> {
            // The first row is recognised by the address of its JSON value, so `row` must refer
            // into `file` and not to a copy. A later row may leave the key out, but if it is there
            // it must still be a whole number.
            if (&row.json() != &file.json().front() && !row.find(key)) return std::nullopt;
            return wholeNumber(row[key]);
        };
        return RootData{.IDGroup = groupNumber("IDGroup"),
                        .GroupName = upperCase(row["GroupName"].text()),
                        .IDLevel = wholeNumber(row["IDLevel"]),
                        .Word = upperCase(row["Word"].text()),
                        .Code = trimmed(upperCase(row["Code"].text())),
                        .AllWord = upperCase(row["WordBonus"].text()),
                        .IDPage = wholeNumber(row["IDPage"]),
                        .CountPage = groupNumber("CountPage")};
    });
}

std::vector<QuestRoot> DataController::readQuests(const JsonReader& file) {
    return readRows(file, [](const JsonReader& row) {
        return QuestRoot{.ID = wholeNumber(row["ID"]),
                         .Title = row["Title"].text(),
                         .Description = row["Description"].text(),
                         .TagetQuest = wholeNumber(row["TagetQuest"]),
                         .TypeGift = valueOf<TypeGift>(row["TypeGift"]),
                         .isQuestMain = wholeNumber(row["isQuestMain"]),
                         .TypeQuest = valueOf<TypeQuest>(row["TypeQuest"]),
                         .CountGift = wholeNumber(row["CountGift"])};
    });
}

std::vector<GiftRoot> DataController::readDailyGifts(const JsonReader& file) {
    return readRows(file, [](const JsonReader& row) {
        // The word keeps its case here, unlike the words of the levels.
        return GiftRoot{wholeNumber(row["ID"]), row["Word"].text(), row["Description"].text()};
    });
}

GroupData DataController::ConverToGroupData(const std::vector<RootData>& rows) {
    // An empty list throws from `at`, and a first row without its group numbers throws from
    // `value`. Group numbers on later rows are ignored.
    const RootData& first = rows.at(0);
    GroupData group{
        .IDGroup = first.IDGroup.value(), .GroupName = first.GroupName, .CountPage = first.CountPage.value()};
    group.ListLevel.reserve(rows.size());
    for (const RootData& row : rows)
        group.ListLevel.push_back({row.IDLevel, row.Word, row.Code, row.AllWord, row.IDPage});
    return group;
}

// The row's isQuestMain is not carried over.
ItemQuest DataController::toItemQuest(const QuestRoot& row) {
    return {.ID = row.ID,
            .Title = row.Title,
            .Description = row.Description,
            .TagetQuest = row.TagetQuest,
            .typeGift = static_cast<TypeGift>(row.TypeGift),
            .CountGift = row.CountGift,
            .typeQuest = static_cast<TypeQuest>(row.TypeQuest)};
}

KeyWord DataController::ConverFromCharToKeyWord(std::string_view value) {
    // Lower case gives Null too, so text must be put in upper case first, as readLevels does.
    if (value.size() != 1 || value[0] < 'A' || value[0] > 'Z') return KeyWord::Null;
    // Relies on KeyWord running from A = 0 in alphabetical order: 'C' - 'A' is 2, which is
    // KeyWord::C.
    return static_cast<KeyWord>(value[0] - 'A');
}

} // namespace spellbough
