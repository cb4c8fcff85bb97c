#include "engine/platform/Store.h"

#include "engine/platform/FileError.h"
#include "engine/platform/Log.h"

#include <cerrno>
#include <cstring>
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

void moveAside(const fs::path& file, bool quiet) {
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
    std::error_code error;
    for (const char* companion : {"-wal", "-shm"})
        fs::rename(file.string() + companion, aside.string() + companion, error);
    fs::rename(file, aside, error);
    if (!error || !quiet)
        log::error("{} is damaged and {} moved to {}", file.string(), error ? "could not be" : "was", aside.string());
}

/// Why a call failed, read from that call's own result: the system's error number is only its own after an I/O
/// failure, and is otherwise left over from an earlier one.
Store::Refusal causeOf(int error, int systemError) {
    const int kind = error & 0xff;
    const bool systemFailed = kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN;
    const bool full = kind == SQLITE_FULL ||
                      (systemFailed && (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG));
    return full ? Store::Refusal::diskFull : Store::Refusal::cannotWrite;
}

constexpr const char* fullDisk = "database or disk is full";

/// What the log says of a file that could not be opened for writing.
const char* notOpened(Store::Refusal why) {
    return why == Store::Refusal::diskFull ? fullDisk : "the save file is not open for writing";
}

// Freed pages are left as they are rather than zeroed, which would write a large record twice. The log is folded back
// into the file every few dozen pages and then cut back, so that it never takes much room.
constexpr const char* durable = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = OFF; "
                                "PRAGMA wal_autocheckpoint = 32; PRAGMA journal_size_limit = 131072";
// Exclusive mode keeps the log's index in memory, so it needs no shared-memory file. It must be set before the file
// is first read.
constexpr const char* exclusiveMode = "PRAGMA locking_mode = EXCLUSIVE";

fs::path logOf(const fs::path& file) {
    return file.string() + "-wal";
}

fs::path indexOf(const fs::path& file) {
    return file.string() + "-shm";
}

/// For a destructor, which must not let an exception out, even one of the log's.
template <class... Args>
void logQuietly(fmt::format_string<Args...> format, Args&&... args) noexcept {
    try {
        log::error(format, std::forward<Args>(args)...);
    } catch (...) {
        // Nothing is left to tell it with.
    }
}

/// How often what waits is tried again.
constexpr double retrySeconds = 3;

} // namespace

/// Keeps other copies of the game out. The folder itself is locked, so this works on a read-only disk too, and the
/// system lets go of it however the process ends.
class Store::FolderLock {
public:
    /// `notMade` tells why the folder could not be made, where it could not.
    FolderLock(const fs::path& folder, const std::error_code& notMade)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor < 0)
            throw FileError(fmt::format("cannot use {} as the data folder: {}", folder.string(),
                                        errno == ENOENT && notMade ? notMade.message() : std::strerror(errno)),
                            "Cannot use the folder below as the data folder", folder);
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(descriptor);
        throw FileError(fmt::format("another copy of the game is already using {}", folder.string()),
                        "Another copy of the game is already using the folder below", folder);
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

/// One connection with its prepared statements.
class Store::Database {
public:
    /// The best connection to be had, with no other open on the file: the normal one, then one in exclusive mode with
    /// the same settings, then one that only reads, then one that forgets; none where the only one to be had would read
    /// the save without the newest changes in its log. `why` tells what kept the normal one from saving.
    static std::unique_ptr<Database> open(const fs::path& file, Refusal& why, bool quiet) {
        if (holdsALockedIndex(file)) {
            // Made by a connection that could only read, it would keep every later one from writing. It holds only an
            // index of the log, which the next connection makes again, and no connection has it open.
            std::error_code ignored;
            fs::remove(indexOf(file), ignored);
        }
        auto normal = openForWriting(file, why, quiet, Locking::normal);
        if (normal && !normal->onlyReads) return normal;
        // The exclusive connection must have the file to itself.
        const bool normalReads = normal != nullptr;
        normal.reset();
        Refusal readOnly = why;
        if (auto exclusive = openForWriting(file, readOnly, true, Locking::exclusive)) {
            if (!exclusive->exclusive) why = readOnly;
            return exclusive;
        }
        if (normalReads)
            if (auto reading = openForWriting(file, why, true, Locking::normal)) return reading;
        // An immutable file needs neither, but it is read without its log.
        std::error_code noLog;
        if (const auto logSize = fs::file_size(logOf(file), noLog); !noLog && logSize > 0) return nullptr;
        auto immutable = std::make_unique<Database>(uriOf(file, "?immutable=1&mode=ro"), "");
        if (immutable->status == SQLITE_OK) return forReading(std::move(immutable));
        if (!quiet) log::error("Progress will not be kept until {} can be written", file.string());
        return forReading(inMemory());
    }

    /// The save file can be written, but its shared-memory file cannot.
    static bool holdsALockedIndex(const fs::path& file) {
        return access(file.c_str(), W_OK) == 0 && access(indexOf(file).c_str(), F_OK) == 0 &&
               access(indexOf(file).c_str(), W_OK) != 0;
    }

    enum class Locking { normal, exclusive };

    /// A connection that may save, or none. A file that is not a sound database is moved aside. SQLite opens a file
    /// that the system will not let it write for reading alone, and says so only when asked.
    static std::unique_ptr<Database> openForWriting(const fs::path& file, Refusal& why, bool quiet, Locking locking) {
        const char* const mode = locking == Locking::exclusive ? exclusiveMode : "";
        auto database = std::make_unique<Database>(uriOf(file, ""), durable, mode);
        std::error_code missing;
        if (database->status == SQLITE_NOTADB || database->status == SQLITE_CORRUPT ||
            fs::is_directory(file, missing)) {
            sqlite3_db_config(database->connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            database.reset();
            moveAside(file, quiet);
            database = std::make_unique<Database>(uriOf(file, ""), durable, mode);
        }
        if (database->status != SQLITE_OK) {
            why = causeOf(database->status, database->statusErrno);
            if (!quiet) log::error("Cannot open {} for saving: {}", file.string(), sqlite3_errstr(database->status));
            return nullptr;
        }
        if (sqlite3_db_readonly(database->connection, "main") == 1 || !database->canWrite()) {
            why = Refusal::cannotWrite;
            if (!quiet) log::error("Cannot open {} for saving: the file cannot be written", file.string());
            database->onlyReads = true;
        }
        database->exclusive = locking == Locking::exclusive && !database->onlyReads;
        return database;
    }

    static std::unique_ptr<Database> inMemory() { return std::make_unique<Database>(":memory:", ""); }

    static std::unique_ptr<Database> forReading(std::unique_ptr<Database> database) {
        database->onlyReads = true;
        return database;
    }

    /// `mode` is set before the other settings.
    Database(const std::string& uri, const char* pragmas, const char* mode = "") {
        constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
        constexpr int patienceMs = 250;
        status = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
        if (status == SQLITE_OK) sqlite3_busy_timeout(connection, patienceMs);
        for (const char* sql : {mode, pragmas, createTable})
            if (status == SQLITE_OK) status = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
        if (status == SQLITE_OK) {
            if (const Query check = select("PRAGMA quick_check(1)"); !check)
                status = sqlite3_errcode(connection);
            else if (textOf(check) != "ok" || isForeign())
                status = SQLITE_CORRUPT;
        }
        if (status != SQLITE_OK) statusErrno = sqlite3_system_errno(connection);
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
    /// Whether it may take the lock for writing, which a read-only shared-memory file refuses. Writes nothing.
    bool canWrite() {
        if (sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        run("ROLLBACK");
        return true;
    }
    Refusal lastRefusal() const {
        return causeOf(sqlite3_extended_errcode(connection), sqlite3_system_errno(connection));
    }
    /// It can be read, but every write waits for a connection that saves.
    bool readsOnly() const { return onlyReads; }
    /// It saves, but holds the file's lock for as long as it is open, which the normal connection must take.
    bool isExclusive() const { return exclusive; }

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
    int statusErrno = 0;
    bool onlyReads = false;
    bool exclusive = false;
    std::unordered_map<const char*, sqlite3_stmt*> statements;
};

Store::Store() : database(Database::inMemory()) {}

Store::Store(const fs::path& folder) : file(folder / "save.db") {
    std::error_code notMade;
    fs::create_directories(folder, notMade);
    lock = std::make_unique<FolderLock>(folder, notMade);
    // A game that started from less than the newest state would write that over the save once it could.
    for (const fs::path& part : {file, logOf(file), indexOf(file)}) {
        const int descriptor = ::open(part.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            close(descriptor);
        } else if (errno != ENOENT) {
            throw FileError(fmt::format("cannot read {}: {}", part.string(), std::strerror(errno)),
                            "Cannot read the save file below. Check that it can be read, then start again", part);
        }
    }
    database = Database::open(file, openRefusal, false);
    if (!database)
        throw FileError(
            fmt::format("cannot read the log of {} without its shared-memory file, which cannot be made",
                        file.string()),
            "Cannot read the newest progress in the save file below. Check that its folder can be written, then start "
            "again",
            file);
    readsOnly = database->readsOnly();
    if (readsOnly) lastRefusal = openRefusal;
}

Store::~Store() {
    if (abandoned) return;
    try {
        savePending();
    } catch (const std::exception& error) {
        logQuietly("Could not save what waits as the game closes: {}", error.what());
    }
}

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

bool Store::execute(const std::string& key, const Value& value) {
    if (pretended == Refusal::diskFull) {
        const auto* text = std::get_if<std::string>(&value);
        if (text && text->size() > pretendedRoom) {
            refuse(Refusal::diskFull, fullDisk);
            return false;
        }
    }
    const bool done = std::visit(
        [&]<class Kind>(const Kind& kind) {
            if constexpr (std::is_same_v<Kind, std::monostate>)
                return database->execute(deleteValue, std::string_view(key));
            else if constexpr (std::is_same_v<Kind, std::string>)
                return database->execute(upsertValue, std::string_view(key), std::string_view(kind));
            else
                return database->execute(upsertValue, std::string_view(key), kind);
        },
        value);
    if (!done) noteRefusal();
    return done;
}

bool Store::write(std::string_view key, Value value) {
    if (transactionDepth == 0) {
        // On its own it is a transaction of one, so that what is pending goes along with it.
        begin();
        const bool written = write(key, std::move(value));
        return end(false) && written;
    }
    std::string name(key);
    const bool written = !transactionRefused && !transactionUndone && execute(name, value);
    if (!written && !transactionUndone && refusedKey.empty()) refusedKey = name;
    // SQLite may already have rolled back, and a later write would then be committed on its own.
    transactionRefused |= !written && !transactionUndone;
    staged.insert_or_assign(std::move(name), std::move(value));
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

void Store::refuse(Refusal why, std::string_view message) {
    lastRefusal = why;
    if (refusedWhy.empty()) refusedWhy = message;
}

void Store::noteRefusal() {
    refuse(database->lastRefusal(), database->lastError());
}

void Store::begin() {
    if (transactionDepth++ > 0) return;
    if (readsOnly) {
        refuse(openRefusal, notOpened(openRefusal));
        transactionRefused = true;
        return;
    }
    if (!database->execute("BEGIN")) {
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

bool Store::commit() {
    if (!database->execute("COMMIT")) {
        noteRefusal();
        return false;
    }
    pending.clear();
    lastRefusal = Refusal::none;
    return true;
}

bool Store::end(bool undone) {
    transactionUndone |= undone;
    if (--transactionDepth > 0) return !transactionRefused && !transactionUndone;
    const bool refused = std::exchange(transactionRefused, false);
    const bool wasUndone = std::exchange(transactionUndone, false);
    Values written = std::exchange(staged, {});
    const bool outermost = !foldingBack;
    bool saved = !refused && !wasUndone && commit();
    if (!saved) {
        if (!readsOnly) database->execute("ROLLBACK");
        if (refusedKey.empty() && !written.empty()) refusedKey = written.begin()->first;
        // What an exception undid stays undone; what the disk refused waits for the next commit.
        if (!wasUndone)
            for (auto& [key, value] : written) pending.insert_or_assign(key, std::move(value));
        if (!wasUndone && outermost && lastRefusal == Refusal::diskFull && !readsOnly) {
            // The log may be what took the room: folded back and cut short, it may give enough for one more try.
            foldingBack = true;
            database->run("PRAGMA wal_checkpoint(TRUNCATE)");
            begin();
            saved = end(false);
            foldingBack = false;
        }
    }
    if (!outermost) return saved;
    // A transaction that wrote nothing of its own says nothing about what waits, unless it was asked to save that.
    if (!saved && !wasUndone && !quiet && (!written.empty() || savingPending)) {
        if (refusedKey.empty())
            log::error("Could not save {} waiting changes: {}", pending.size(), refusedWhy);
        else
            log::error("Could not save {}: {}", refusedKey, refusedWhy);
    }
    refusedKey.clear();
    refusedWhy.clear();
    return saved;
}

bool Store::reopen() {
    if (!readsOnly && !database->isExclusive()) return true;
    // The connection in use closes first. The exclusive one holds the file's lock, and SQLite keeps a file open as long
    // as any connection holds it, so that one closed after the next had opened would leave it open twice.
    database.reset();
    Refusal why = Refusal::none;
    database = Database::open(file, why, quiet);
    if (!database) {
        // Only files changed in the last few seconds get here: what the game read stays in its records.
        log::error("Cannot open {} again, and progress will not be kept", file.string());
        database = Database::forReading(Database::inMemory());
    }
    if (pretended == Refusal::cannotWrite) pretend(pretended, pretendedRoom);
    const bool couldWrite = !std::exchange(readsOnly, database->readsOnly());
    if (readsOnly) {
        openRefusal = why;
        lastRefusal = why;
        return false;
    }
    if (!couldWrite) log::info("{} can be written now", file.string());
    openRefusal = Refusal::none;
    if (pending.empty()) lastRefusal = Refusal::none;
    return true;
}

Store::Refusal Store::refusal() const {
    return lastRefusal;
}

bool Store::savePending() {
    if (transactionDepth > 0) return false;
    if (!reopen()) {
        if (!quiet && !pending.empty())
            log::error("Could not save {} waiting changes: {}", pending.size(), notOpened(openRefusal));
        return false;
    }
    if (pending.empty()) return true;
    savingPending = true;
    begin();
    const bool saved = end(false);
    savingPending = false;
    return saved;
}

void Store::retryWhenDue(double seconds) {
    if (!readsOnly && !database->isExclusive() && pending.empty()) {
        nextRetry = seconds + retrySeconds;
        return;
    }
    if (seconds < nextRetry) return;
    nextRetry = seconds + retrySeconds;
    quiet = true;
    savePending();
    quiet = false;
}

void Store::abandon() {
    abandoned = true;
    pending.clear();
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
    try {
        store.end(std::uncaught_exceptions() > exceptionsAtStart);
    } catch (const std::exception& error) {
        logQuietly("Could not end a transaction: {}", error.what());
    }
}

} // namespace spellbough
