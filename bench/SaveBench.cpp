// Saves happen in mid-play, on the frame loop. Each is measured with its sync to the disk that holds the temporary
// folder.

#include "core/GameManager.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace spellbough {
namespace {

struct SavedGame {
    SavedGame() { world.root().addChild("GameManager").add<GameManager>(); }

    TempFolder folder;
    TestPlatform platform;
    Store store{folder.path()};
    Engine world{{platform.clock, platform.random, store, platform.web, platform.audio}};
};

/// The record at its largest: every level solved, each with bonus words.
void SaveAllLevels(benchmark::State& state) {
    const SavedGame game;
    for (GroupData& group : GameManager::currentDataLevel.ListGroup) {
        for (LevelDataWord& level : group.ListLevel) {
            level.StatusLevel = StatusLevel::Complete;
            level.ListWordBonusActive.assign(5, {"bough"});
        }
    }
    // As in play, each save finds or forgets a bonus word of the first level. The record changes length, so the store
    // cannot overwrite the last save in place, and every later byte moves.
    std::vector<Word>& early = GameManager::findLevel(1)->ListWordBonusActive;
    for (auto _ : state) {
        if (early.size() > 5)
            early.pop_back();
        else
            early.push_back({"sapling"});
        GameManager::SaveDataLevel();
    }
    state.counters["stored_kB"] = static_cast<double>(game.store.getString(GameManager::stDataLevel).size()) / 1000;
}
BENCHMARK(SaveAllLevels)->UseRealTime()->Unit(benchmark::kMillisecond);

void SavePlayer(benchmark::State& state) {
    const SavedGame game;
    for (auto _ : state) {
        ++GameManager::currentData.Gold;
        GameManager::SaveData();
    }
}
BENCHMARK(SavePlayer)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The floor under SavePlayer: SQLite alone, committing one integer as durably.
void SaveBareCommit(benchmark::State& state) {
    const TempFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder.path() / "bare.db").c_str(), &database);
    sqlite3_exec(database,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (n); INSERT INTO t VALUES (0)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(database, "UPDATE t SET n = n + 1", -1, &update, nullptr);
    for (auto _ : state) {
        if (sqlite3_step(update) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(database));
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    sqlite3_close(database);
}
BENCHMARK(SaveBareCommit)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spellbough
