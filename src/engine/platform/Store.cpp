#include "engine/platform/Store.h"

#include "engine/platform/Log.h"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/file.h>
#include <type_traits>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace spellbough {
namespace {

namespace fs = std::filesystem;

constexpr const char* createTable = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NOT NULL)";
constexpr const char* selectValue = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* upsertValue = "INSERT INTO settings VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2";
constexpr const char* deleteValue = "DELETE FROM settings WHERE key = ?1";

/// Rewinds a statement when its result has been read, which ends its hold on the database.
struct Rewind {
    void operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }
};
using Query = std::unique_ptr<sqlite3_stmt, Rewind>;

void bindValue(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string textOf(const Query& row) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row.get(), 0))};
}

bool holds(const Query& row, int type) {
    return row && sqlite3_column_type(row.get(), 0) == type;
}

std::string uriOf(const fs::path& file, std::string_view options) {
    std::string uri = "file://";
    for (const char c : fs::absolute(file).string())
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", static_cast<int>(c)) : std::string(1, c);
    return uri += options;
}

void moveAside(const fs::path& file) {
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
    std::error_code error;
    for (const char* companion : {"-wal", "-shm"})
        fs::rename(file.string() + companion, aside.string() + companion, error);
    fs::rename(file, aside, error);
    log::error("{} is damaged and {} moved to {}", file.string(), error ? "could not be" : "was", aside.string());
}

} // namespace

/// Keeps other copies of the game out. The folder itself is locked, so this works on a read-only disk too, and the
/// system lets go of it however the process ends.
class Store::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor < 0) throw std::runtime_error(fmt::format("cannot use {} as the data folder", folder.string()));
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(descriptor);
        throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder.string()));
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

/// One connection with its prepared statements.
class Store::Database {
public:
    /// The best connection to be had: writable, then read-only, then one that forgets.
    static std::unique_ptr<Database> open(const fs::path& file) {
        // Freed pages are left as they are rather than zeroed, which would write a large record twice.
        constexpr const char* durable =
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = OFF";
        auto database = std::make_unique<Database>(uriOf(file, ""), durable);
        std::error_code missing;
        if (database->status == SQLITE_NOTADB || database->status == SQLITE_CORRUPT ||
            fs::is_directory(file, missing)) {
            sqlite3_db_config(database->connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            database.reset();
            moveAside(file);
            database = std::make_unique<Database>(uriOf(file, ""), durable);
        }
        if (database->status == SQLITE_OK) return database;
        log::error("Cannot open {} for saving: {}", file.string(), sqlite3_errstr(database->status));
        database.reset();

        // Exclusive mode needs no shared-memory file, and an immutable file needs no write-ahead log either.
        for (const char* options : {"?mode=rw", "?immutable=1&mode=ro"}) {
            auto fallback = std::make_unique<Database>(uriOf(file, options), "PRAGMA locking_mode = EXCLUSIVE");
            if (fallback->status == SQLITE_OK) return fallback;
        }
        log::error("Progress will not be kept");
        return inMemory();
    }

    static std::unique_ptr<Database> inMemory() { return std::make_unique<Database>(":memory:", ""); }

    Database(const std::string& uri, const char* pragmas) : memoryOnly(uri == ":memory:") {
        constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
        constexpr int patienceMs = 250;
        status = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
        if (status == SQLITE_OK) sqlite3_busy_timeout(connection, patienceMs);
        for (const char* sql : {pragmas, createTable})
            if (status == SQLITE_OK) status = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
        if (status != SQLITE_OK) return;
        if (const Query check = select("PRAGMA quick_check(1)"); !check)
            status = sqlite3_errcode(connection);
        else if (textOf(check) != "ok" || isForeign())
            status = SQLITE_CORRUPT;
    }
    Database(const Database&) = delete;
    ~Database() {
        for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    /// The first row, or nothing.
    template <class... Values>
    Query select(const char* sql, Values... values) {
        Query query = prepare(sql, values...);
        if (sqlite3_step(query.get()) != SQLITE_ROW) query.reset();
        return query;
    }

    template <class... Values>
    bool execute(const char* sql, Values... values) {
        return sqlite3_step(prepare(sql, values...).get()) == SQLITE_DONE;
    }

    const char* lastError() const { return sqlite3_errmsg(connection); }
    int errorCode() const { return sqlite3_errcode(connection); }
    int systemError() const { return sqlite3_system_errno(connection); }
    bool isInMemory() const { return memoryOnly; }

    /// For statements made on the spot, which are not kept.
    void run(const std::string& sql) { sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr); }

private:
    /// Another program's table of the same name would refuse every write, in this run and all later ones.
    bool isForeign() { return !prepare(upsertValue) && sqlite3_errcode(connection) == SQLITE_ERROR; }

    template <class... Values>
    Query prepare(const char* sql, Values... values) {
        sqlite3_stmt*& statement = statements[sql];
        if (!statement) sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
        [[maybe_unused]] int index = 0;
        (bindValue(statement, ++index, values), ...);
        return Query(statement);
    }

    sqlite3* connection = nullptr;
    int status = SQLITE_OK;
    bool memoryOnly;
    std::unordered_map<const char*, sqlite3_stmt*> statements;
};

Store::Store() : database(Database::inMemory()) {}

Store::Store(const fs::path& folder) {
    std::error_code reportedByTheLock;
    fs::create_directories(folder, reportedByTheLock);
    lock = std::make_unique<FolderLock>(folder);
    database = Database::open(folder / "save.db");
    forgets = database->isInMemory();
}

Store::~Store() = default;

const Store::Value* Store::unsaved(std::string_view key) const {
    if (transactionDepth > 0)
        if (const auto found = staged.find(key); found != staged.end()) return &found->second;
    const auto found = pending.find(key);
    return found != pending.end() ? &found->second : nullptr;
}

bool Store::has(std::string_view key) const {
    if (const Value* value = unsaved(key)) return !std::holds_alternative<std::monostate>(*value);
    return database->select(selectValue, key) != nullptr;
}

bool Store::holdsInt(std::string_view key) const {
    if (const Value* value = unsaved(key)) return std::holds_alternative<int>(*value);
    return holds(database->select(selectValue, key), SQLITE_INTEGER);
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    if (const Value* value = unsaved(key)) {
        const auto* text = std::get_if<std::string>(value);
        return text ? *text : std::string(fallback);
    }
    const Query row = database->select(selectValue, key);
    return holds(row, SQLITE_TEXT) ? textOf(row) : std::string(fallback);
}

int Store::getInt(std::string_view key, int fallback) const {
    if (const Value* value = unsaved(key)) {
        const int* number = std::get_if<int>(value);
        return number ? *number : fallback;
    }
    const Query row = database->select(selectValue, key);
    return holds(row, SQLITE_INTEGER) ? sqlite3_column_int(row.get(), 0) : fallback;
}

bool Store::execute(std::string_view key, const Value& value) {
    if (pretended == Refusal::diskFull) {
        const auto* text = std::get_if<std::string>(&value);
        if (text && text->size() > pretendedRoom) {
            log::error("Could not save {}: database or disk is full", key);
            lastRefusal = Refusal::diskFull;
            return false;
        }
    }
    const bool done = std::visit(
        [&]<class Kind>(const Kind& kind) {
            if constexpr (std::is_same_v<Kind, std::monostate>)
                return database->execute(deleteValue, key);
            else if constexpr (std::is_same_v<Kind, std::string>)
                return database->execute(upsertValue, key, std::string_view(kind));
            else
                return database->execute(upsertValue, key, kind);
        },
        value);
    if (done) return true;
    log::error("Could not save {}: {}", key, database->lastError());
    noteRefusal();
    return false;
}

bool Store::write(std::string_view key, Value value) {
    if (transactionDepth == 0) {
        // On its own it is a transaction of one, so that what is pending goes along with it.
        begin();
        const bool written = write(key, std::move(value));
        return end(false) && written;
    }
    const bool written = !transactionRefused && !transactionUndone && execute(key, value);
    // SQLite may already have rolled back, and a later write would then be committed on its own.
    transactionRefused |= !written && !transactionUndone;
    staged.insert_or_assign(std::string(key), std::move(value));
    return written;
}

bool Store::setString(std::string_view key, std::string_view value) {
    return write(key, std::string(value));
}

bool Store::setInt(std::string_view key, int value) {
    return write(key, value);
}

bool Store::remove(std::string_view key) {
    return write(key, std::monostate{});
}

void Store::noteRefusal() {
    const int error = database->errorCode();
    const int systemError = database->systemError();
    const bool full = error == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
    lastRefusal = full ? Refusal::diskFull : Refusal::cannotWrite;
}

void Store::begin() {
    if (transactionDepth++ > 0) return;
    if (!database->execute("BEGIN")) {
        log::error("Could not save: {}", database->lastError());
        noteRefusal();
        transactionRefused = true;
        return;
    }
    for (const auto& [key, value] : pending) {
        if (!execute(key, value)) {
            transactionRefused = true;
            return;
        }
    }
}

bool Store::end(bool undone) {
    transactionUndone |= undone;
    if (--transactionDepth > 0) return !transactionRefused && !transactionUndone;
    const bool refused = std::exchange(transactionRefused, false);
    const bool wasUndone = std::exchange(transactionUndone, false);
    Values written = std::exchange(staged, {});
    if (!refused && !wasUndone) {
        if (database->execute("COMMIT")) {
            pending.clear();
            lastRefusal = Refusal::none;
            return true;
        }
        log::error("Could not save: {}", database->lastError());
        noteRefusal();
    }
    database->execute("ROLLBACK");
    // What an exception undid stays undone; what the disk refused waits for the next commit.
    if (!wasUndone)
        for (auto& [key, value] : written) pending.insert_or_assign(key, std::move(value));
    return false;
}

Store::Refusal Store::refusal() const {
    return forgets ? Refusal::cannotWrite : lastRefusal;
}

bool Store::savePending() {
    if (pending.empty()) return true;
    if (transactionDepth > 0) return false;
    begin();
    return end(false);
}

void Store::pretend(Refusal refusal, size_t room) {
    pretended = refusal;
    pretendedRoom = room;
    // SQLite itself refuses, as it would on a read-only file.
    database->run(fmt::format("PRAGMA query_only = {}", refusal == Refusal::cannotWrite ? "ON" : "OFF"));
}

Store::Transaction::Transaction(Store& store) : store(store), exceptionsAtStart(std::uncaught_exceptions()) {
    store.begin();
}

Store::Transaction::~Transaction() {
    store.end(std::uncaught_exceptions() > exceptionsAtStart);
}

} // namespace spellbough
