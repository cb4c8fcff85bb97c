/*
 * Turns records into compact JSON text and back. Each record type has a fields() overload that
 * hands its keys and members to a visitor: Writer's visitor appends text, while Reader's looks up
 * the key and fills the member. What has been read then passes through validate(), which throws on
 * values that break a rule, and mend(), which corrects a value instead of refusing the record. The
 * templates are defined here and not in the header, so the explicit instantiations at the end
 * decide which record types can be linked against.
 */
#include "core/RecordJson.h"

#include "engine/platform/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

namespace spellbough {
namespace {

// Each record's fields are listed once, for both writing and reading.
template <class R, class Record>
concept Is = std::same_as<std::remove_const_t<R>, Record>;

// FIELD(Gold) calls visit("Gold", record.Gold). Renaming a member therefore renames its key, and
// the value in an existing save would be passed over on reading.
#define FIELD(name) visit(#name, record.name)

// Is ignores const, so the same body takes the const record being written and the mutable one
// being read. The comma operator runs the visits from left to right, which fixes the order of the
// keys.
void fields(Is<UserData> auto& record, auto visit) {
    FIELD(Gold), FIELD(KnowLedge), FIELD(CountBonus);
    FIELD(CountHintRandom), FIELD(CountHintPick), FIELD(CountHintGreat);
    FIELD(TimeSaleHintRandom), FIELD(TimeSaleHintPick), FIELD(TimeSaleHintGreat);
    FIELD(IDTreeee), FIELD(LevelTreee), FIELD(CurrentMass), FIELD(CurrentStart), FIELD(CurrentLevelHienTai);
}

void fields(Is<ArrayWord> auto& record, auto visit) {
    FIELD(i), FIELD(j);
}

void fields(Is<CurrentLevel> auto& record, auto visit) {
    FIELD(Level), FIELD(ListIndexWord), FIELD(CountKnowledge);
}

void fields(Is<KeyAndLocation> auto& record, auto visit) {
    FIELD(Key), FIELD(i), FIELD(j);
}

void fields(Is<Word> auto& record, auto visit) {
    FIELD(word), FIELD(isAnser), FIELD(ListKey);
}

void fields(Is<LevelDataWord> auto& record, auto visit) {
    FIELD(IDLevel), FIELD(Word), FIELD(Code), FIELD(AllWord), FIELD(IDPage);
    FIELD(ListWordBonusActive), FIELD(StatusLevel);
}

void fields(Is<GroupData> auto& record, auto visit) {
    FIELD(IDGroup), FIELD(GroupName), FIELD(ListLevel), FIELD(CountPage);
}

void fields(Is<DataLevelGame> auto& record, auto visit) {
    FIELD(ListGroup);
}

void fields(Is<ItemQuest> auto& record, auto visit) {
    FIELD(ID), FIELD(Title), FIELD(Description), FIELD(TagetQuest), FIELD(CurrentQuest);
    FIELD(typeGift), FIELD(CountGift), FIELD(isCollect), FIELD(typeQuest);
}

void fields(Is<DataQuest> auto& record, auto visit) {
    FIELD(ListQuestMain), FIELD(ListQuestDaily);
}

void fields(Is<GiftInDay> auto& record, auto visit) {
    FIELD(DayGift), FIELD(isCollect), FIELD(Word), FIELD(Description);
}

void fields(Is<DailyGiftGame> auto& record, auto visit) {
    FIELD(CurrentDay), FIELD(ListDailyGift);
}

void fields(Is<GiftTree> auto& record, auto visit) {
    FIELD(ID), FIELD(typeGift), FIELD(Value), FIELD(PotisionX), FIELD(PotisionY), FIELD(isClaim);
}

void fields(Is<DataTree> auto& record, auto visit) {
    FIELD(IDTree), FIELD(StartValue), FIELD(EndValue), FIELD(ListGift), FIELD(isActive);
    FIELD(WaveLengthMass), FIELD(WaveLengthKnowledge), FIELD(StartMAss);
}

void fields(Is<ListTree> auto& record, auto visit) {
    FIELD(IDCurrentTree), FIELD(ListDataTree);
}

#undef FIELD

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Writes straight to text. The level record is saved in mid-play, and building a document first costs several times
/// as much.
struct Writer {
    void write(bool value) { out += value ? "true" : "false"; }
    void write(int value) { writeNumber(value); }
    // JSON has no NaN, and writing one would cost the player the whole record.
    void write(float value) { writeNumber(std::isfinite(value) ? value : 0.f); }

    template <Enumeration T>
    void write(const T& value) {
        // Enumerations are stored as their numbers, so renumbering the enumerators would change
        // what existing saves mean.
        write(static_cast<int>(value));
    }

    void write(const std::string& text) {
        out += '"';
        // Plain runs are copied whole: nearly every character of a level record is a letter.
        const auto isPlain = [](char c) { return static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\'; };
        const char* const end = text.data() + text.size();
        // Each round copies a plain run, then escapes the one character that ended it: a"b gives
        // a, then \", then b. Bytes of 0x80 and above count as plain through the unsigned cast, so
        // UTF-8 passes unchanged.
        for (const char* from = text.data(); from != end;) {
            const char* const to = std::find_if_not(from, end, isPlain);
            out.append(from, to - from);
            // Must come before *to is read, and keeps from from stepping past end.
            if (to == end) break;
            if (*to == '"' || *to == '\\')
                out.append({'\\', *to});
            else if (*to == '\n')
                out.append({'\\', 'n'});
            else
                out += fmt::format("\\u{:04x}", static_cast<int>(*to));
            from = to + 1;
        }
        out += '"';
    }

    template <class T>
    void write(const std::vector<T>& list) {
        out += '[';
        for (const T& item : list) {
            // Only the first element sits at list.data(), so a comma goes before each of the
            // others.
            if (&item != list.data()) out += ',';
            write(item);
        }
        out += ']';
    }

    template <class Record>
    void write(const Record& record) {
        char before = '{';
        fields(record, [&](std::string_view key, const auto& value) {
            // Gives '{' before the first key and ',' before the later ones. A record without
            // fields would get no opening brace, so each fields() must visit at least one.
            out += std::exchange(before, ',');
            out.append({'"'}).append(key).append({'"', ':'});
            write(value);
        });
        out += '}';
    }

    void writeNumber(auto value) {
        char digits[32];
        // Without a precision, to_chars writes the shortest digits that give the same float back,
        // so 0.3f becomes 0.3, whatever the locale. 32 characters hold any int or finite float in
        // that form.
        out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    }

    std::string out;
};

struct Reader {
    static void read(const JsonReader& json, bool& value) { value = json.boolean(); }
    static void read(const JsonReader& json, int& value) { value = json.integer(); }
    static void read(const JsonReader& json, float& value) { value = json.number(); }
    static void read(const JsonReader& json, std::string& value) { value = json.text(); }

    template <Enumeration T>
    static void read(const JsonReader& json, T& value) {
        // T{} lets the argument's type pick the highestValue overload; the permitted range, from 0
        // to that value, goes to the JSON reader with the request.
        value = static_cast<T>(json.integer(0, highestValue(T{})));
    }

    template <class T>
    static void read(const JsonReader& json, std::vector<T>& list) {
        // Appends without clearing, so the list has to start empty, as it does in a record that
        // has just been constructed.
        for (const JsonReader& item : json.items()) read(item, list.emplace_back());
    }

    template <class Record>
    static void read(const JsonReader& json, Record& record) {
        fields(record, [&](std::string_view key, auto& value) {
            // Members are looked up by key, so the order of keys in the text does not matter.
            if (const auto field = json.find(key)) read(*field, value);
        });
    }
};

void require(bool holds, const char* rule) {
    if (!holds) throw std::runtime_error(rule);
}

bool isTreeIndex(int index) {
    return index >= 0 && index < ListTree::treeCount;
}

// What the screens index or divide by without looking.
void validate(const auto&) {}

void validate(const UserData& player) {
    require(isTreeIndex(player.IDTreeee), "IDTreeee names no tree");
    // 0 is also the field's default, so a text without this key is refused too.
    require(player.CurrentLevelHienTai > 0, "CurrentLevelHienTai must be above 0");
}

// Every save holds the levels of at least the first group; an empty list would start the player again at level 1.
void validate(const DataLevelGame& levels) {
    require(!levels.ListGroup.empty(), "ListGroup must not be empty");
    for (const GroupData& group : levels.ListGroup) require(!group.ListLevel.empty(), "ListLevel must not be empty");
}

void validate(const DailyGiftGame& gift) {
    // The default day is 0, so a text that lacks CurrentDay fails here instead of reading as day
    // 0.
    require(gift.CurrentDay >= 1, "CurrentDay must be 1 or more");
    require(!gift.ListDailyGift.empty(), "ListDailyGift must not be empty");
}

void validate(const ListTree& trees) {
    require(isTreeIndex(trees.IDCurrentTree), "IDCurrentTree names no tree");
    require(std::ssize(trees.ListDataTree) == ListTree::treeCount, "ListDataTree must hold four trees");
    // IDs have to match positions, so that an ID can serve as an index. A third tree stored
    // without IDTree reads as 0 where 2 is expected, and is refused.
    for (int treeIndex = 0; const DataTree& tree : trees.ListDataTree) {
        require(tree.IDTree == treeIndex++, "IDTree must be the tree's index");
        for (int giftIndex = 0; const GiftTree& gift : tree.ListGift)
            require(gift.ID == giftIndex++, "a gift's ID must be its index");
    }
}

// What can be read in place of a value that no play could have stored.
void mend(auto&) {}

// A stored -3 reads as 0 and the revealed cells survive, where throwing would lose the whole
// record.
void mend(CurrentLevel& level) {
    // Knowledge earned in a level is never below none.
    level.CountKnowledge = std::max(level.CountKnowledge, 0);
}

} // namespace

template <class Record>
std::string recordToJson(const Record& record) {
    Writer writer;
    writer.write(record);
    // A member is not moved implicitly on return, so without std::move the whole text would be
    // copied.
    return std::move(writer.out);
}

template <class Record>
Record recordFromJson(std::string_view text) {
    Record record;
    Reader::read(JsonReader::parse(text, "JSON"), record);
    // The overloads for validate() and mend() must be declared above this template. One added
    // below it would be passed over silently for the generic one that does nothing.
    validate(record);
    mend(record);
    return record;
}

template <>
ReplayLevels recordFromJson(std::string_view text) {
    const JsonReader json = JsonReader::parse(text, "JSON");
    ReplayLevels levels;
    if (json.json().is_object()) {
        Reader::read(json, levels.emplace_back());
    } else {
        Reader::read(json, levels);
    }
    // mend() on the whole list would pick the overload that does nothing, so each level is mended
    // by itself.
    for (CurrentLevel& level : levels) mend(level);
    return levels;
}

template std::string recordToJson(const UserData&);
template std::string recordToJson(const CurrentLevel&);
template std::string recordToJson(const ReplayLevels&);
template std::string recordToJson(const DataLevelGame&);
template std::string recordToJson(const DataQuest&);
template std::string recordToJson(const DailyGiftGame&);
template std::string recordToJson(const ListTree&);

// ReplayLevels is absent from this list because its specialization above is already a full
// definition.
template UserData recordFromJson(std::string_view);
template CurrentLevel recordFromJson(std::string_view);
template DataLevelGame recordFromJson(std::string_view);
template DataQuest recordFromJson(std::string_view);
template DailyGiftGame recordFromJson(std::string_view);
template ListTree recordFromJson(std::string_view);

} // namespace spellbough
