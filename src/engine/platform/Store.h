#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace spellbough {

/// The persistent key-value store: texts and integers in one SQLite file. A write is on disk when it returns. One that
/// the disk refuses is logged and kept in memory as pending, so callers need not check: reads give its value, and the
/// next write or transaction takes it along to the disk, inside the same commit, as do the retries every few seconds
/// and the store's closing. What is on disk is therefore always everything up to some moment of play.
/// Play starts from the newest state on disk, its log included, or not at all. Where the normal connection cannot
/// be had, one in exclusive mode with the same settings stands in while it saves; where the file can only be read,
/// one that reads; where there is no save yet, one in memory. Each keeps the writes of play that it cannot take
/// pending, and the retries put the normal connection in its place as soon as it opens. For the frame loop's thread
/// only.
class Store {
public:
    /// Why writes are not reaching the disk.
    enum class Refusal { none, diskFull, cannotWrite };

    /// A store in memory, for tests.
    Store();
    /// Opens save.db in `folder`, creating both as needed. A file that is not a sound database is moved aside. Throws
    /// a FileError when the folder cannot be used, another copy of the game is using it, or the save or the newest
    /// changes in its log cannot be read.
    explicit Store(const std::filesystem::path& folder);
    /// Has a last try at what is pending, however the game ends. A failure there is logged.
    ~Store();

    bool has(std::string_view key) const;
    bool holdsInt(std::string_view key) const;
    /// A key that is missing or holds the other kind of value gives the fallback.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;

    // These tell whether the write succeeded.
    bool setString(std::string_view key, std::string_view value);
    bool setInt(std::string_view key, int value);
    bool remove(std::string_view key);

    /// What the last write ran into, or what kept the file from being opened for writing; none once all is saved.
    Refusal refusal() const;
    /// Writes what the disk refused before, on its own. Tells whether nothing is left pending.
    bool savePending();
    /// Called every frame with the seconds since launch: while anything waits, tries it again every few seconds,
    /// without a log line when the disk still refuses.
    void retryWhenDue(double seconds);
    /// Drops what waits, as a kill would, so that closing writes nothing more. For a restart that stands for one.
    void abandon();
    /// For tests: from now on the disk behaves as if it had only `room` bytes left (a longer value is refused as
    /// when the disk is full), or as if it could not be written at all. `Refusal::none` gives it back.
    void pretend(Refusal refusal, size_t room = 0);

    /// Makes the writes in its scope reach the disk together or not at all. Transactions nest, and the outermost one
    /// commits, together with whatever was pending. When the disk refuses, its writes join the pending ones; an
    /// exception undoes them for good. Never keep one across a co_await.
    class Transaction {
    public:
        [[nodiscard]] explicit Transaction(Store& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Store& store;
        int exceptionsAtStart;
    };

private:
    class Database;
    class FolderLock;

    /// A removed key holds nothing.
    using Value = std::variant<std::monostate, int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    const Value* unsaved(std::string_view key) const;
    bool write(std::string_view key, Value value);
    bool execute(const std::string& key, const Value& value);
    void begin();
    bool end(bool undone);
    bool commit();
    bool reopen();
    void refuse(Refusal why, std::string_view message);
    void noteRefusal();

    std::filesystem::path file;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    /// On a connection that only reads, or on one in memory: every write waits until the file opens for writing.
    bool readsOnly = false;
    /// Why it does.
    Refusal openRefusal = Refusal::none;
    /// Refused by the disk, with their last values, until a commit takes them along.
    Values pending;
    /// Written in the open transaction, which the disk may yet refuse.
    Values staged;
    int transactionDepth = 0;
    bool transactionRefused = false;
    bool transactionUndone = false;
    /// The first key of the open transaction that the disk refused, and why, for its one log line.
    std::string refusedKey;
    std::string refusedWhy;
    /// While retrying by itself, it logs nothing.
    bool quiet = false;
    /// Set while a transaction that ran out of room is tried once more.
    bool foldingBack = false;
    bool savingPending = false;
    bool abandoned = false;
    double nextRetry = 0;
    Refusal lastRefusal = Refusal::none;
    Refusal pretended = Refusal::none;
    size_t pretendedRoom = 0;
};

using Transaction = Store::Transaction;

} // namespace spellbough
