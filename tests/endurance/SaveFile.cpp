/*
 * Copies a data folder and runs SQL on its save.db, with SQLite's errors returned as a row.
 */
#include "endurance/SaveFile.h"

#include <sqlite3.h>

namespace spellbough::saveFile {

void copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Cleared first, so that files which `from` lacks do not linger.
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

std::vector<std::string> query(const std::filesystem::path& folder, const char* sql) {
    std::vector<std::string> rows;
    const auto collect = [](void* into, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(values[0]);
        return 0;
    };
    sqlite3* database = nullptr;
    // A failed open still leaves a handle, which holds the message and has to be closed.
    if (sqlite3_open((folder / "save.db").c_str(), &database) != SQLITE_OK ||
        sqlite3_exec(database, sql, collect, &rows, nullptr) != SQLITE_OK)
        rows.emplace_back(sqlite3_errmsg(database));
    sqlite3_close(database);
    return rows;
}

} // namespace spellbough::saveFile
