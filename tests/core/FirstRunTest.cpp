/*
 * Starts the game in a child process that is killed partway through writing its first records,
 * then starts it again on the same folder and expects an ordinary first run.
 */
#include "core/GameManager.h"
#include "core/StStorageLocal.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace spellbough {
namespace {

/// One start of the game on a real folder.
struct Launch {
    explicit Launch(const std::filesystem::path& folder) : store(folder) {}

    void loadRecords() { world.root().addChild("GameManager").add<GameManager>(); }

    TestPlatform platform;
    Store store;
    // Declared last because it is built from the platform and the store, which must exist before
    // it and outlive it.
    Engine world{{platform.clock, platform.random, store, platform.web, platform.audio}};
};

/// Kills the process in the very write that takes any file past `bytes`.
void dieAfterWriting(rlim_t bytes) {
    // SIGKILL can't be caught, so no destructor or clean-up gets to tidy the folder.
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(FirstRun, KilledInMidWriteItLeavesNothingAndIsAFirstRunAgain) {
    for (const rlim_t bytes : {0, 100, 5'000, 33'000, 41'000, 70'000, 120'000}) {
        SCOPED_TRACE(bytes);
        const TempFolder folder;
        const auto doomed = [&] {
            dieAfterWriting(bytes);
            Launch(folder.path()).loadRecords();
        };
        // Runs `doomed` in a process of its own, so the file limit doesn't bind the test itself.
        EXPECT_EXIT(doomed(), testing::KilledBySignal(SIGKILL), "");

        const LogCapture log;
        Launch next(folder.path());
        next.loadRecords();
        // An empty log shows that the second start met no damaged or missing record.
        EXPECT_EQ(log.text(), "");
        EXPECT_EQ(GameManager::currentIDMap, 1);
        EXPECT_TRUE(StStorageLocal::findTime(ObjectTag::TimeDailyGift));
    }
}

} // namespace
} // namespace spellbough
