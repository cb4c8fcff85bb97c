/*
 * Checks what a save holds after kills, full disks, read-only folders and damage, by obstructing
 * or killing one store and reading with a later one. A write that the disk refuses stays readable
 * in memory and waits; the next commit, retryWhenDue, savePending or the closing of the store
 * tries it again. The tests bring refusals about with pretend, FullDisk or file permissions. Cases
 * that need a kill or another user run in a child process under EXPECT_EXIT, where the exit code
 * tells which check failed.
 */
#include "engine/platform/Store.h"

#include "engine/platform/FileError.h"
#include "engine/platform/Resources.h"
#include "support/ErrorOf.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <gmock/gmock.h>
#include <unistd.h>

namespace spellbough {
namespace {

using testing::HasSubstr;

/// What the next start would read: a copy of the files, since the folder is locked while the store is open.
std::unique_ptr<Store> onDisk(const TempFolder& folder) {
    namespace fs = std::filesystem;
    // One folder serves all calls, and each call replaces the files of the last. A store from an
    // earlier call must be closed by then, because a folder takes only one store at a time.
    static const TempFolder copy;
    for (const char* file : {"save.db", "save.db-wal"}) {
        fs::remove(copy.path() / file);
        if (fs::exists(folder.path() / file)) fs::copy_file(folder.path() / file, copy.path() / file);
    }
    // SQLite rebuilds this index from the log. One left over from an earlier copy would not belong
    // to the log just copied.
    fs::remove(copy.path() / "save.db-shm");
    return std::make_unique<Store>(copy.path());
}

/// The frames of `seconds` of play, at 60 a second, from `from` on. Gives the time at their end.
double playFor(Store& store, double from, double seconds) {
    constexpr double frame = 1.0 / 60;
    // Time is handed in and not read from a clock, so thirty seconds of play need no waiting. The
    // returned end lets a second call carry on from there.
    for (double now = from; now < from + seconds; now += frame) store.retryWhenDue(now);
    return from + seconds;
}

constexpr uid_t nobody = 65534;

/// Run as root, the test plays as another user, to whom the permissions that it sets apply.
void becomeNobody() {
    // The group must change first, since after setuid the process no longer has the right to do
    // it. The change cannot be taken back, so this belongs in a child process.
    if (getuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
}

void giveToNobody(const std::filesystem::path& path) {
    // Without root, the files already belong to the user who runs the test, and nothing is
    // changed. FAIL returns from this function only; the caller goes on.
    if (getuid() == 0 && chown(path.c_str(), nobody, nobody) != 0) FAIL() << path;
}

/// How many of the process's open files are `file`.
int timesOpen(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        // A descriptor may be gone by the time its link is read. The error code then yields an
        // empty path, which matches nothing, where the other overload would throw.
        std::error_code gone;
        if (fs::read_symlink(entry.path(), gone) == fs::absolute(file)) ++count;
    }
    return count;
}

/// Stores `gold` and is killed at once, which leaves the write in the log beside the save.
void dieWithGoldInTheLog(const std::filesystem::path& folder, int gold) {
    const auto storeAndDie = [&] {
        Store store(folder);
        store.setInt("gold", gold);
        // SIGKILL runs no destructors, so the store gets neither its last try nor the chance to
        // carry the log over into the save.
        raise(SIGKILL);
    };
    EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");
}

size_t occurrences(const std::string& text, std::string_view part) {
    size_t count = 0;
    // The search moves on by one character, not by the length of the part, so overlapping finds
    // count as well.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(Store, KeepsValuesAndTheirKindsAcrossRuns) {
    const TempFolder parent;
    // The store has to make this folder itself. The name holds ?, % and #, which would be misread
    // if the path went into a URI unescaped.
    const auto folder = parent.path() / "new?%41 #folder";
    // The length is given because the text holds a zero byte, at which the string would otherwise
    // end.
    const std::string awkward("a\0'b\"; DROP TABLE settings;", 27);
    {
        Store store(folder);
        store.setString(awkward, awkward);
        store.setString("empty", {});
        store.setString("digits", "12");
        store.setString("number", "replaced");
        store.setInt("number", -7);
        store.setInt("gone", 1);
        store.remove("gone");
    }
    EXPECT_TRUE(exists(folder / "save.db"));
    const Store store(folder);
    EXPECT_EQ(store.getString(awkward), awkward);
    // An empty text is a value, so it wins over the fallback. A value of the other kind counts as
    // absent: number was last set as an integer and digits is a text, so reading each as the other
    // kind gives the fallback.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getInt("number"), -7);
    EXPECT_EQ(store.getString("number", "fallback"), "fallback");
    EXPECT_EQ(store.getInt("digits", 5), 5);
    EXPECT_FALSE(store.has("gone"));
}

TEST(Store, OnlyTheOutermostTransactionCommits) {
    const TempFolder folder;
    const auto dieInMidTransaction = [&] {
        Store store(folder.path());
        {
            // This transaction ends with its block, before the kill, so its value must be found
            // later. The inner one below ends too, but outer is still open when the process dies,
            // so its value must be lost.
            const Transaction whole(store);
            store.setInt("whole", 1);
        }
        const Transaction outer(store);
        {
            const Transaction inner(store);
            store.setInt("half", 1);
        }
        raise(SIGKILL);
    };
    EXPECT_EXIT(dieInMidTransaction(), testing::KilledBySignal(SIGKILL), "");
    const Store store(folder.path());
    EXPECT_TRUE(store.has("whole"));
    EXPECT_FALSE(store.has("half"));
}

TEST(Store, AnExceptionUndoesTheTransaction) {
    Store store;
    // The exception unwinds through the transaction, which must drop the write. The write after it
    // shows that the store is not left inside a transaction.
    errorOf([&] {
        const Transaction together(store);
        store.setInt("gold", 1);
        throw std::runtime_error("stop");
    });
    EXPECT_FALSE(store.has("gold"));
    EXPECT_TRUE(store.setInt("gold", 2));
}

TEST(Store, AFullDiskKeepsWhatItRefusesForTheNextCommit) {
    const TempFolder folder;
    const LogCapture log;
    Store store(folder.path());
    store.setString("levels", "old");
    {
        const FullDisk full(100'000);
        EXPECT_FALSE(store.setString("levels", std::string(200'000, 'x')));
        // The smaller value fails at the commit; the larger overflows SQLite's cache and fails at the write.
        for (const size_t size : {200'000, 8'000'000}) {
            const Transaction together(store);
            // The keys on both sides of the large one must share its fate: none is on disk while
            // it is refused, and all are there after the commit that succeeds.
            store.setInt("before", 1);
            store.setString("levels", std::string(size, 'x'));
            store.setInt("after", 1);
        }
        EXPECT_EQ(store.refusal(), Store::Refusal::diskFull);
        EXPECT_EQ(onDisk(folder)->getString("levels"), "old");
        EXPECT_FALSE(onDisk(folder)->has("before"));
    }
    EXPECT_TRUE(log.contains("Could not save levels"));
    EXPECT_EQ(store.getString("levels").size(), 8'000'000U);
    // With room again, this small commit takes along all that waited. Of the texts refused for
    // levels, only the newest, of 8,000,000 bytes, is still wanted.
    EXPECT_TRUE(store.setInt("gold", 1));
    EXPECT_EQ(store.refusal(), Store::Refusal::none);
    const auto saved = onDisk(folder);
    EXPECT_EQ(saved->getString("levels").size(), 8'000'000U);
    EXPECT_TRUE(saved->has("before") && saved->has("after") && saved->has("gold"));
}

TEST(Store, StillReadsWhenTheDiskIsFullAtStart) {
    const TempFolder folder;
    const LogCapture log;
    // The temporary store closes at the end of the statement, so 200 is in the save and the folder
    // is free before the disk fills up.
    Store(folder.path()).setInt("gold", 200);
    int gold = 0;
    {
        const FullDisk full(0);
        // Declared after the full disk, the store is destroyed before it, so even its last try at
        // closing finds no room. The save keeps 200 while the game reads 300 from memory.
        Store store(folder.path());
        store.setInt("gold", 300);
        gold = store.getInt("gold");
    }
    EXPECT_EQ(gold, 300);
    EXPECT_EQ(Store(folder.path()).getInt("gold"), 200);
}

// The card is refused for want of room, while the gold that a hint takes next would fit.
TEST(Store, WhatReachesTheDiskIsAlwaysEverythingUpToSomeMoment) {
    const TempFolder folder;
    const LogCapture log;
    Store store(folder.path());
    store.setInt("gold", 200);
    store.setString("card", "day 1");
    store.pretend(Store::Refusal::diskFull, 1'000);
    {
        const Transaction together(store);
        store.setInt("gold", 245);
        store.setString("card", std::string(20'000, '2'));
    }
    // The gold must not overtake the card that waits, or the disk would hold a state that never
    // was: the gold of 145 beside the card of day 1. So it waits as well, and the disk stays at
    // 200 and day 1.
    EXPECT_FALSE(store.setInt("gold", 145));
    EXPECT_EQ(store.getInt("gold"), 145);
    EXPECT_EQ(store.getString("card").size(), 20'000U);
    EXPECT_EQ(store.refusal(), Store::Refusal::diskFull);
    EXPECT_TRUE(log.contains("Could not save card: database or disk is full"));
    EXPECT_EQ(onDisk(folder)->getInt("gold"), 200);
    EXPECT_EQ(onDisk(folder)->getString("card"), "day 1");

    store.pretend(Store::Refusal::none);
    // The first commit that is let through writes the waiting card and gold together with its own
    // value.
    EXPECT_TRUE(store.setInt("hints", 1));
    EXPECT_EQ(store.refusal(), Store::Refusal::none);
    const auto saved = onDisk(folder);
    EXPECT_EQ(saved->getInt("gold"), 145);
    EXPECT_EQ(saved->getString("card").size(), 20'000U);
    EXPECT_EQ(saved->getInt("hints"), 1);
}

// The player frees space and then the game is killed: what waited is on disk by then, and the refused tries in between
// said nothing.
TEST(Store, TriesWhatWaitsAgainEveryFewSecondsUntilTheDiskTakesIt) {
    const TempFolder folder;
    const auto freeSpaceThenDie = [&] {
        const LogCapture log;
        Store store(folder.path());
        store.setInt("gold", 200);
        store.pretend(Store::Refusal::diskFull, 1'000);
        store.setString("levels", std::string(20'000, '2'));
        store.setInt("gold", 100);
        // Taken after the first refusals, this text must be unchanged after thirty seconds of
        // retries.
        const std::string refused = log.text();
        double now = playFor(store, 0, 30);
        if (log.text() != refused || store.refusal() != Store::Refusal::diskFull) _exit(1);
        store.pretend(Store::Refusal::none);
        // No write is made from here on, and the kill rules out a last try at closing. What is
        // found on disk can only have come from a retry within these 3.5 seconds.
        playFor(store, now, 3.5);
        raise(SIGKILL);
    };
    EXPECT_EXIT(freeSpaceThenDie(), testing::KilledBySignal(SIGKILL), "");
    const auto saved = onDisk(folder);
    EXPECT_EQ(saved->getInt("gold"), 100);
    EXPECT_EQ(saved->getString("levels").size(), 20'000U);
}

// However the game ends, short of a kill, closing the store has one last try.
TEST(Store, ClosingHasALastTryAtWhatWaits) {
    const TempFolder folder;
    const LogCapture log;
    for (const bool killed : {false, true}) {
        Store store(folder.path());
        // The refusal covers only the one write and is lifted before the store closes, so closing
        // is the only chance the value has. In the second turn abandon takes that chance away, as
        // a kill would.
        store.pretend(Store::Refusal::cannotWrite);
        store.setInt(killed ? "killed" : "closed", 1);
        store.pretend(Store::Refusal::none);
        if (killed) store.abandon();
    }
    EXPECT_TRUE(onDisk(folder)->has("closed"));
    EXPECT_FALSE(onDisk(folder)->has("killed"));
}

// A write refused for want of room leaves a cause behind it that a later refusal of another kind must not take.
TEST(Store, NamesTheRefusedKeyAndTheCauseOfItsOwnFailure) {
    const TempFolder folder;
    const LogCapture log;
    Store store(folder.path());
    {
        const FullDisk full(100'000);
        EXPECT_FALSE(store.setString("levels", std::string(8'000'000, 'x')));
        EXPECT_EQ(store.refusal(), Store::Refusal::diskFull) << log.text();
    }
    store.pretend(Store::Refusal::cannotWrite);
    EXPECT_FALSE(store.setInt("gold", 1));
    EXPECT_EQ(store.refusal(), Store::Refusal::cannotWrite);
    EXPECT_TRUE(log.contains("Could not save gold: attempt to write a readonly database"));
    // The large text still waits when gold is refused, but the second refusal must name only the
    // key just written, so levels stays at one mention.
    EXPECT_EQ(occurrences(log.text(), "Could not save levels"), 1U) << log.text();
}

// With no room for even an empty save, the game plays from memory; once there is room, all that was played is written
// whole.
TEST(Store, AStoreThatStartedOnAFullDiskSavesThePlayOnceThereIsRoom) {
    const TempFolder folder;
    const LogCapture log;
    // Declared outside the block, the store outlives the full disk under which it was made.
    std::unique_ptr<Store> store;
    double now = 0;
    {
        const FullDisk full(0);
        store = std::make_unique<Store>(folder.path());
        EXPECT_EQ(store->refusal(), Store::Refusal::diskFull);
        EXPECT_FALSE(store->setInt("gold", 300));
        store->setString("level", "won");
        now = playFor(*store, now, 10);
        EXPECT_EQ(store->refusal(), Store::Refusal::diskFull);
    }
    // Only the retries run here. The check of the gold on disk comes before the next write, so it
    // shows that they alone moved the play out of memory.
    playFor(*store, now, 3.5);
    EXPECT_EQ(store->refusal(), Store::Refusal::none);
    EXPECT_EQ(onDisk(folder)->getInt("gold"), 300);
    EXPECT_TRUE(store->setInt("hints", 1));
    EXPECT_EQ(onDisk(folder)->getString("level"), "won");
    EXPECT_EQ(onDisk(folder)->getInt("hints"), 1);
}

// With a save in the folder, it plays from that meanwhile, and the file is open once after it opens for writing.
TEST(Store, AStoreThatStartedInAFolderItCouldNotWriteSavesThePlayOnceItCan) {
    namespace fs = std::filesystem;
    for (const bool withASave : {false, true}) {
        const TempFolder parent;
        const auto folder = parent.path() / "data";
        create_directory(folder);
        if (withASave) Store(folder).setInt("hints", 2);
        // Another user can reach the folder only with the right to pass through its parent.
        fs::permissions(parent.path(), fs::perms{0755});
        giveToNobody(folder);
        if (withASave) giveToNobody(folder / "save.db");
        // The folder can be read and entered but not written, so no file can be made in it,
        // neither a new save nor a log beside an old one.
        fs::permissions(folder, fs::perms{0555});
        const auto playAsNobody = [&] {
            becomeNobody();
            Store store(folder);
            store.setInt("gold", 300);
            const double now = playFor(store, 0, 10);
            if (store.refusal() != Store::Refusal::cannotWrite) _exit(3);
            fs::permissions(folder, fs::perms::owner_all);
            playFor(store, now, 3.5);
            // A second open descriptor would mean that the connection used for reading was left
            // open when the writing one took over.
            if (timesOpen(folder / "save.db") != 1) _exit(4);
            raise(SIGKILL);
        };
        EXPECT_EXIT(playAsNobody(), testing::KilledBySignal(SIGKILL), "") << withASave;
        const Store saved(folder);
        EXPECT_EQ(saved.getInt("gold"), 300);
        // The hints come from the save that was there before; they must outlast the play that is
        // written over it. Without a save, the read gives the default of 0.
        EXPECT_EQ(saved.getInt("hints"), withASave ? 2 : 0);
    }
}

TEST(Store, AnExceptionUndoesItsOwnWritesAndKeepsWhatWasPending) {
    const TempFolder folder;
    const LogCapture log;
    Store store(folder.path());
    // This is committed before the refusals start, so the removal below has something on disk to
    // delete and must itself wait until it can.
    store.setString("level", "won");
    store.pretend(Store::Refusal::cannotWrite);
    store.setInt("gold", 245);
    store.remove("level");
    EXPECT_EQ(store.refusal(), Store::Refusal::cannotWrite);
    EXPECT_FALSE(store.savePending());
    store.pretend(Store::Refusal::none);
    // The transaction fails while an earlier gold and an earlier removal still wait. Only the
    // hints written inside it may go; a rollback of everything unsaved would bring level back and
    // lose the gold.
    errorOf([&] {
        const Transaction together(store);
        store.setInt("hints", 3);
        throw std::runtime_error("stop");
    });
    EXPECT_FALSE(store.has("hints"));
    EXPECT_EQ(store.getInt("gold"), 245);
    EXPECT_FALSE(store.has("level"));

    // It gave false while writes were refused and gives true once the waiting changes are on disk.
    // The removal must reach the disk too, or level would return at the next start.
    EXPECT_TRUE(store.savePending());
    const auto saved = onDisk(folder);
    EXPECT_EQ(saved->getInt("gold"), 245);
    EXPECT_FALSE(saved->has("level") || saved->has("hints"));
}

TEST(Store, StillReadsFromAReadOnlyFolder) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    Store(folder.path()).setInt("gold", 200);
    fs::permissions(folder.path() / "save.db", fs::perms{0444});
    fs::permissions(folder.path(), fs::perms{0555});
    const auto playAsNobody = [&] {
        becomeNobody();
        Store store(folder.path());
        // The write reports failure, yet the value can be read back: 300 is what the game sees,
        // while the save still holds 200.
        const bool kept = store.setInt("gold", 300) || store.refusal() != Store::Refusal::cannotWrite;
        // With no save to read, the game plays from memory and keeps nothing at all.
        Store empty(folder.path() / "empty");
        _exit(!kept && store.getInt("gold") == 300 && empty.refusal() == Store::Refusal::cannotWrite ? 0 : 1);
    };
    create_directory(folder.path() / "empty");
    fs::permissions(folder.path() / "empty", fs::perms{0555});
    EXPECT_EXIT(playAsNobody(), testing::ExitedWithCode(0), "Could not save gold");
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(Store(folder.path()).getInt("gold"), 200);
}

// Started on less than the newest state, a game would write that over the save once it could.
TEST(Store, RefusesToStartOnASaveItCannotRead) {
    namespace fs = std::filesystem;
    for (const char* part : {"save.db", "save.db-wal", "save.db-shm"}) {
        const TempFolder folder;
        // The kill leaves the save, its log and the shared-memory file in place, so each of them
        // can be made unreadable in turn.
        dieWithGoldInTheLog(folder.path(), 5000);
        fs::permissions(folder.path(), fs::perms{0755});
        const auto file = folder.path() / part;
        // Read before the permissions go and compared at the end: a refused start must neither
        // change the file nor move it aside as damaged.
        const std::string before = resources::readFile(file);
        fs::permissions(file, fs::perms::none);
        const auto startAsNobody = [&] {
            becomeNobody();
            try {
                Store store(folder.path());
            } catch (const FileError& error) {
                // The player needs the path of the very file that cannot be read, so the error
                // must name that part and not just the save. A start that succeeds ends in code 1
                // instead.
                _exit(error.plainWords() == "Cannot read the save file below. Check that it can be read, then start "
                                            "again" &&
                              error.file() == file
                          ? 0
                          : 3);
            }
            _exit(1);
        };
        EXPECT_EXIT(startAsNobody(), testing::ExitedWithCode(0), "") << part;
        fs::permissions(file, fs::perms::owner_read);
        EXPECT_EQ(resources::readFile(file), before) << part;
    }
}

// A killed game's last writes are in the log, whose shared-memory file a copy of the folder left behind.
TEST(Store, RefusesToStartWhereItCouldReadTheSaveOnlyWithoutItsLog) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    // The 200 goes into the save itself, and the 300 that follows is only in the log. A start that
    // passed over the log would read 200.
    Store(folder.path()).setInt("gold", 200);
    dieWithGoldInTheLog(folder.path(), 300);
    fs::remove(folder.path() / "save.db-shm");
    for (const char* part : {"save.db", "save.db-wal"}) fs::permissions(folder.path() / part, fs::perms{0444});
    // SQLite needs the shared-memory file to read the log, and in this folder it cannot make a new
    // one.
    fs::permissions(folder.path(), fs::perms{0555});
    const auto startAsNobody = [&] {
        becomeNobody();
        try {
            Store store(folder.path());
            // Two endings are right: the newest gold is read after all, or the start is refused.
            // Reading the older 200 gives code 1.
            _exit(store.getInt("gold") == 300 ? 0 : 1);
        } catch (const FileError& error) {
            _exit(error.plainWords().starts_with("Cannot read the newest progress") ? 0 : 3);
        }
    };
    EXPECT_EXIT(startAsNobody(), testing::ExitedWithCode(0), "");
    fs::permissions(folder.path(), fs::perms::owner_all);
    // The refused start must have left the log alone, so that the newest gold is there once the
    // folder can be written.
    EXPECT_EQ(Store(folder.path()).getInt("gold"), 300);
}

// SQLite opens a file that it may not write for reading alone, and only says so when asked.
TEST(Store, SavesThePlayOnceASaveThatWasReadOnlyAtTheStartCanBeWritten) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const auto file = folder.path() / "save.db";
    Store(folder.path()).setInt("gold", 200);
    fs::permissions(folder.path(), fs::perms{0755});
    giveToNobody(folder.path());
    giveToNobody(file);
    fs::permissions(file, fs::perms{0444});
    const auto playAsNobody = [&] {
        becomeNobody();
        Store store(folder.path());
        // The store must know from the start that it cannot write, before a write has failed.
        if (store.refusal() != Store::Refusal::cannotWrite || store.setInt("gold", 300)) _exit(3);
        const double now = playFor(store, 0, 10);
        // The rights change while the store is open, but a connection opened for reading alone
        // stays that way. A retry has to open the file anew, and the check on open files shows
        // that the old connection went.
        fs::permissions(file, fs::perms{0644});
        playFor(store, now, 3.5);
        if (store.refusal() != Store::Refusal::none) _exit(4);
        if (timesOpen(file) != 1) _exit(5);
        if (!store.setInt("hints", 2)) _exit(6);
        raise(SIGKILL);
    };
    EXPECT_EXIT(playAsNobody(), testing::KilledBySignal(SIGKILL), "");
    const Store saved(folder.path());
    EXPECT_EQ(saved.getInt("gold"), 300);
    EXPECT_EQ(saved.getInt("hints"), 2);
}

// A game that could only read leaves the shared-memory file as read-only as the save was.
TEST(Store, WritesOnceTheSaveCanBeWrittenAfterAGameThatCouldOnlyRead) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    dieWithGoldInTheLog(folder.path(), 200);
    // With this file gone, the first start below has to make it anew, while the save and the log
    // are still read-only.
    fs::remove(folder.path() / "save.db-shm");
    fs::permissions(folder.path(), fs::perms{0755});
    giveToNobody(folder.path());
    const std::vector<fs::path> files{folder.path() / "save.db", folder.path() / "save.db-wal"};
    for (const auto& file : files) {
        giveToNobody(file);
        fs::permissions(file, fs::perms{0444});
    }
    const auto readThenWriteAsNobody = [&] {
        becomeNobody();
        {
            // The block closes this store before the next one starts, as the folder takes only one
            // at a time. Reading 200 shows that the log was used, since the gold was written just
            // before the kill.
            const Store readOnly(folder.path());
            if (readOnly.refusal() != Store::Refusal::cannotWrite || readOnly.getInt("gold") != 200) _exit(3);
        }
        for (const auto& file : files) fs::permissions(file, fs::perms{0644});
        Store store(folder.path());
        // On the normal connection, not the exclusive one that would stand in.
        if (access((folder.path() / "save.db-shm").c_str(), W_OK) != 0) _exit(4);
        _exit(store.refusal() == Store::Refusal::none && store.setInt("gold", 300) ? 0 : 5);
    };
    EXPECT_EXIT(readThenWriteAsNobody(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Store(folder.path()).getInt("gold"), 300);
}

// Where the shared-memory file cannot be made, the exclusive connection saves meanwhile, with the same small log.
TEST(Store, TheExclusiveConnectionKeepsItsLogSmallAndGivesWayToTheNormalOne) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const auto file = folder.path() / "save.db";
    const auto index = folder.path() / "save.db-shm";
    Store(folder.path()).setInt("gold", 200);
    // A directory in the place of the shared-memory file keeps SQLite from making it.
    create_directory(index);
    const auto logSize = [&] { return fs::exists(file.string() + "-wal") ? fs::file_size(file.string() + "-wal") : 0; };
    Store store(folder.path());
    for (int turn = 0; turn < 20; ++turn)
        EXPECT_TRUE(store.setString("levels", std::string(300'000, static_cast<char>('a' + turn))));
    // The twenty texts come to 6,000,000 bytes, while the save holds only one of 300,000 at a
    // time. A log under twice the size of the save must have been carried over and reused on the
    // way.
    EXPECT_LT(logSize(), 2 * fs::file_size(file));
    EXPECT_EQ(store.refusal(), Store::Refusal::none);

    // Once the way is free, a retry must change over: a regular file under this name shows the
    // normal connection at work, and a single open descriptor shows that the exclusive one is
    // closed.
    fs::remove(index);
    playFor(store, 0, 3.5);
    EXPECT_TRUE(fs::is_regular_file(index));
    EXPECT_EQ(timesOpen(file), 1);
    EXPECT_TRUE(store.setInt("gold", 300));
    EXPECT_EQ(onDisk(folder)->getInt("gold"), 300);
    EXPECT_EQ(onDisk(folder)->getString("levels"), std::string(300'000, 'a' + 19));
}

TEST(Store, MovesEveryDamagedFileAsideAndDeletesNone) {
    const TempFolder folder;
    const LogCapture log;
    const std::string prose(500, 'x');
    folder.write("save.db", prose);
    EXPECT_TRUE(Store(folder.path()).setString("levels", std::string(50'000, 'y')));

    // The save holds a text of 50,000 bytes, so cutting it at 20,000 leaves a proper beginning
    // with the rest missing. This is another kind of damage than the prose, which was never a
    // database.
    const std::string cutShort = resources::readFile(folder.path() / "save.db").substr(0, 20'000);
    folder.write("save.db", cutShort);
    EXPECT_TRUE(Store(folder.path()).setInt("gold", 1));
    // The numbers count up, so the second damaged file does not take the place of the first, and
    // both keep their exact bytes.
    EXPECT_EQ(resources::readFile(folder.path() / "save.db.damaged-1"), prose);
    EXPECT_EQ(resources::readFile(folder.path() / "save.db.damaged-2"), cutShort);
}

TEST(Store, MovesAsideWhatCouldNeverHoldASave) {
    const TempFolder folder;
    const LogCapture log;
    const auto file = folder.path() / "save.db";
    create_directory(file);
    Store(folder.path()).setInt("gold", 1);
    EXPECT_TRUE(is_directory(folder.path() / "save.db.damaged-1"));

    std::string foreign = resources::readFile(file);
    // This renames a column in the table definition that SQLite stores as text. The new name is as
    // long as the old one, so nothing shifts and the file stays a readable database with a table
    // the store cannot use. If the text were not found, replace would throw.
    foreign.replace(foreign.find("key TEXT"), 3, "own");
    folder.write("save.db", foreign);
    EXPECT_TRUE(Store(folder.path()).setInt("gold", 2));
    EXPECT_EQ(resources::readFile(folder.path() / "save.db.damaged-2"), foreign);
}

TEST(Store, RefusesASecondCopyAndAnUnusableFolder) {
    const TempFolder folder;
    const Store first(folder.path());
    EXPECT_THAT(errorOf([&] { Store second(folder.path()); }), HasSubstr("another copy"));
    // The first path leads through a plain file, so the folder cannot be made; the next is the
    // file itself, and its error must carry the system's own words for that.
    EXPECT_THAT(errorOf([&] { Store inFile(folder.write("file", "") / "data"); }), HasSubstr("cannot use"));
    EXPECT_THAT(errorOf([&] { Store inFile(folder.write("file", "")); }), HasSubstr(std::strerror(ENOTDIR)));
}

// A log line that cannot be written stands for anything that fails as a store closes or a transaction ends.
TEST(Store, ClosingAndEndingATransactionLetNoExceptionOut) {
    const TempFolder folder;
    const auto failEveryWay = [&] {
        // From here on every log line throws. The refused write is met at the end of the
        // transaction and again as the store closes, both in destructors, where an escaping
        // exception would end the process. Reaching the exit with code 0 shows that none got out.
        log::redirect([](log::Level, std::string_view) { throw std::runtime_error("the log is gone"); });
        {
            Store store(folder.path());
            store.pretend(Store::Refusal::cannotWrite);
            {
                const Transaction together(store);
                store.setInt("gold", 300);
            }
        }
        _exit(0);
    };
    EXPECT_EXIT(failEveryWay(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace spellbough
