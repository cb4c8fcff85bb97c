#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace spellbough {

/// The persistent key-value store: texts and integers in one SQLite file. A write is on disk when it returns. One that
/// fails is logged and leaves the earlier value whole, so callers need not check. For the frame loop's thread only.
class Store {
public:
    /// A store in memory, for tests.
    Store();
    /// Opens save.db in `folder`, creating both as needed. A file that is not a sound database is moved aside. Throws
    /// std::runtime_error when another copy of the game is using the folder.
    explicit Store(const std::filesystem::path& folder);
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

    /// Makes the writes in its scope reach the disk together or not at all. Transactions nest, and the outermost one
    /// commits. A failed write or an exception undoes them all. Never keep one across a co_await.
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

    template <class... Value>
    bool write(const char* sql, std::string_view key, Value... value);

    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    int transactionDepth = 0;
    bool transactionFailed = false;
};

using Transaction = Store::Transaction;

} // namespace spellbough
