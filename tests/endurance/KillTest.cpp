// A seeded run repeats exactly. So each stretch of play is first rehearsed on a copy of the save, which tells what the
// player owns before and after the frame that the kill will strike. Then a process of its own plays it on the real
// save and is killed. What it leaves must be one account or the other, never a mixture.

#include "board/BonusJar.h"
#include "core/GameManager.h"
#include "endurance/SaveFile.h"
#include "endurance/ScriptedPlayer.h"
#include "endurance/Soundness.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace spellbough {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kills = isSanitized ? 8 : 200;
constexpr int killsADay = 15;
constexpr float whim = 0.4f;

/// Has the kernel send this process SIGKILL, whatever it is doing by then.
void killAfter(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto [seconds, nanoseconds] = std::ldiv(delay.count() + 1, std::nano::den);
    const itimerspec when{.it_value = {seconds, nanoseconds}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        std::abort();
}

struct Strike {
    /// Frame 1 is the start of the game.
    long long frame = 1;
    /// How long that frame took in the rehearsal.
    std::chrono::nanoseconds length{};
    Account before, after;

    bool paysJar() const { return jarsPaid(before) != jarsPaid(after); }
    bool winsPuzzle() const { return before.puzzleStars != after.puzzleStars; }

private:
    static std::int64_t jarsPaid(const Account& account) {
        const auto paid = account.rewards.find("bonus jars");
        return paid == account.rewards.end() ? 0 : paid->second.amount;
    }
};

/// What a kill waits for, after the frame that it is to strike at the earliest.
enum class Aim { AnyFrame, Progress, Purse, JarPayout, PuzzleWin };

class Kill : public testing::Test {
protected:
    Driver::Options optionsFor(const TempFolder& folder) const {
        return {.dataFolder = folder.path(), .seed = seed, .now = today};
    }

    Strike rehearseStart() {
        saveFile::copy(save.path(), scratch.path());
        const auto began = SteadyClock::now();
        const Driver driver(optionsFor(scratch));
        const auto length = SteadyClock::now() - began;
        return {1, length, Account::ofRunningGame(), Account::ofRunningGame()};
    }

    /// The first frame from `earliest` on that `isTarget` accepts.
    Strike rehearsePlay(long long earliest, const std::function<bool(const Strike&)>& isTarget) {
        saveFile::copy(save.path(), scratch.path());
        Driver driver(optionsFor(scratch));
        Strike strike;
        bool isFound = false;
        SteadyClock::time_point began;
        driver.afterFrame = [&] {
            const long long frame = engine().time.frame;
            if (isFound || frame < earliest - 1) return;
            strike = {frame, SteadyClock::now() - began, strike.after, Account::ofRunningGame()};
            isFound = frame >= earliest && isTarget(strike);
            began = SteadyClock::now();
        };
        ScriptedPlayer player(driver, seed, whim);
        player.keepBooks();
        player.playUntil([&] { return isFound; });
        return strike;
    }

    /// Most frames store nothing, so most kills wait for one that does, and half of those for one that pays or charges.
    /// Some wait for the frame in which the jar pays or a tree puzzle is won, and the first two of those come early.
    Strike chooseStrike(int round) {
        if (round % 20 == 0) return rehearseStart();
        static constexpr Aim aims[] = {Aim::AnyFrame, Aim::Progress,  Aim::Progress, Aim::Purse,
                                       Aim::Purse,    Aim::JarPayout, Aim::PuzzleWin};
        const Aim aim = round == 1 ? Aim::JarPayout : round == 2 ? Aim::PuzzleWin : chance.pick(aims);
        return rehearsePlay(chance.range(3, 1500), [aim](const Strike& strike) {
            const bool storesProgress = strike.before != strike.after;
            switch (aim) {
            case Aim::AnyFrame: return true;
            case Aim::Progress: return storesProgress;
            case Aim::Purse: return strike.before.purse != strike.after.purse;
            case Aim::JarPayout: return strike.paysJar();
            case Aim::PuzzleWin:
                // Once every puzzle has all its stars, no win stores anything.
                return strike.winsPuzzle() ||
                       (storesProgress && std::ranges::all_of(strike.before.puzzleStars, [](const std::string& stars) {
                            return stars == "1,1,1";
                        }));
            }
            return true;
        });
    }

    void playUntilKilled(long long frame, std::chrono::nanoseconds delay) const {
        if (frame == 1) killAfter(delay);
        Driver driver(optionsFor(save));
        driver.afterFrame = [=] {
            if (engine().time.frame == frame - 1) killAfter(delay);
            if (engine().time.frame >= frame) pause();
        };
        ScriptedPlayer(driver, seed, whim).playUntil([] { return false; });
    }

    /// On copies, so that the next real start still has the killed process's log to recover from.
    Account inspectWreck() {
        saveFile::copy(save.path(), scratch.path());
        EXPECT_EQ(saveFile::query(scratch.path(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        saveFile::copy(save.path(), scratch.path());
        const Driver driver(optionsFor(scratch));
        EXPECT_EQ(saveFile::query(scratch.path(), "SELECT key FROM settings WHERE key LIKE '%.damaged-%'").size(), 0U);
        checkRecords();
        // The word that fills the jar is stored with its payout.
        EXPECT_LT(GameManager::currentData.CountBonus, bonusJar::goal()) << "a full jar that has not paid";
        return Account::ofRunningGame();
    }

    TempFolder save, scratch;
    Random chance{1};
    std::uint64_t seed = 0;
    LocalTime today = *parseLocalTime("2026-03-05T10:00:00");
};

TEST_F(Kill, AtAnyMomentLosesNothingAndDoublesNothing) {
    int undone = 0;
    int kept = 0;
    int jarPayouts = 0;
    int puzzleWins = 0;
    Account left;
    for (int round = 0; round < kills; ++round) {
        seed = chance.next();
        if (round % killsADay == 0) today += std::chrono::days(1);
        const Strike strike = chooseStrike(round);
        SCOPED_TRACE(fmt::format("kill {} in frame {}", round, strike.frame));
        const auto delay = std::chrono::duration_cast<std::chrono::nanoseconds>(strike.length * chance.value());
        ASSERT_EXIT(playUntilKilled(strike.frame, delay), testing::KilledBySignal(SIGKILL), "");

        left = inspectWreck();
        ASSERT_TRUE(left == strike.before || left == strike.after)
            << "before: " << strike.before.toJson() << "\n after: " << strike.after.toJson()
            << "\n  left: " << left.toJson();
        if (strike.before != strike.after) ++(left == strike.before ? undone : kept);
        jarPayouts += strike.paysJar() ? 1 : 0;
        puzzleWins += strike.winsPuzzle() ? 1 : 0;
    }
    fmt::print(
        "{} kills over {} levels; of those in a frame that stored progress, {} undid it and {} kept it; {} struck "
        "as the jar paid and {} as a tree puzzle was won\n",
        kills, left.levelsWon, undone, kept, jarPayouts, puzzleWins);
    EXPECT_GT(jarPayouts, 0);
    EXPECT_GT(puzzleWins, 0);
}

} // namespace
} // namespace spellbough
