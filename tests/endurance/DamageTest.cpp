/*
 * Damages one stored key at a time in a copy of a well-used save, and checks that the game still
 * starts, keeps what the other keys hold and can be played on. The fixture's constructor plays
 * until the save is rich and notes that account as intact. For each key the test then copies the
 * save, inflicts the damage, starts a Driver on the copy, compares the accounts and sends a Tour
 * through the screens. The kinds of damage are the test's parameters.
 */
#include "core/GameManager.h"
#include "core/StStorageLocal.h"
#include "endurance/SaveFile.h"
#include "endurance/ScriptedPlayer.h"
#include "endurance/Soundness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TreeLevelPlayer.h"

#include <gtest/gtest.h>

namespace spellbough {
namespace {

struct Damage {
    const char* name;
    // A plain function pointer, which keeps the table constexpr; a lambda given here can capture
    // nothing.
    void (*inflict)(Store&, const std::string& key);
};

// The printed name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

constexpr Damage damages[] = {
    {"Garbled",
     [](Store& store, const std::string& key) {
         std::string text = store.getString(key, "??");
         text[text.size() / 2] ^= 1;
         store.setString(key, text);
     }},
    {"Negative", [](Store& store, const std::string& key) { store.setInt(key, std::numeric_limits<int>::min()); }},
    {"Huge", [](Store& store, const std::string& key) { store.setInt(key, std::numeric_limits<int>::max()); }},
    {"Missing", [](Store& store, const std::string& key) { store.remove(key); }},
};

/// Visits the screens that read the store, and ends with a level won.
class Tour {
public:
    explicit Tour(Driver& driver) : driver_(driver), player_(driver, 1, 0) {}

    void take() {
        visit({"_btnShowBonusWord"});
        // The count is taken after the first visit, because playing towards that button may itself
        // win levels.
        const int won = Account::ofRunningGame().levelsWon;
        player_.playUntil([won] { return Account::ofRunningGame().levelsWon > won; });
        visit({"_btnDictionaryWin"});
        visit({"_btnKnowledge"});
        visit({"toLevelMenu", "showShopCoin", "freeAdsClick", "hide", "openLevel:0"});
    }

    /// Plays on until the first button comes within reach, and then presses each in turn.
    void visit(std::initializer_list<const char*> buttons) {
        // Only the first button is played for. The later ones are expected to follow from the
        // presses before them.
        player_.playUntil([&] { return driver_.canTap(*buttons.begin()); });
        for (const char* button : buttons) {
            // Damage may keep a button from appearing. After the time limit it is passed over, and
            // the screen is checked all the same.
            driver_.waitUntil([&] { return driver_.canTap(button); }, 3);
            if (driver_.canTap(button)) driver_.tap(button);
            driver_.wait(1);
            checkScreen(driver_);
        }
        checkRecords();
    }

private:
    Driver& driver_;
    ScriptedPlayer player_;
};

class DamagedKey : public testing::TestWithParam<Damage> {
protected:
    /// Leaves a save that holds every kind of key, in the middle of a level.
    DamagedKey() {
        // The driver is local to the constructor, so the game has shut down and let go of the save
        // before the test copies it.
        Driver driver({.dataFolder = save.path()});
        ScriptedPlayer player(driver, 1, 0.5f);
        player.playUntil([] { return Account::ofRunningGame().levelsWon == 26; });
        Tour tour(driver);
        tour.take();
        TreeLevelPlayer::open(driver, 0);
        TreeLevelPlayer gardener(driver, 0);
        gardener.plant();
        EXPECT_TRUE(gardener.tend(120));
        // The tour ends with a level won, so one more answer is needed to leave a level in
        // progress with cells to lose.
        const int found = player.answersFound();
        player.playUntil([&] { return player.answersFound() > found; });
        // These keys are written by hand, so that they are in the save whether or not the play
        // above has stored them.
        for (const char* count : {"isSound6", "isMusic6", "isNotifi6", "LikeDailyGift", "seed", "GiftBonusPage28"})
            driver.put(count, 1);
        for (const char* flag : {"OpenLevel1", "isShowRate", "isScratch", "isEnbleTutorialTree"})
            driver.put(flag, false);
        for (const char* time : {"timeRewardBonus", ObjectTag::TimeDailyQuest}) StStorageLocal::GetTimeDaily(time);
        // Taken last, after the direct writes, so that it matches what is in the save when the
        // test begins.
        intact = Account::ofRunningGame();
    }

    // Held for the whole test, since starting on damaged records is expected to fill the log with
    // complaints.
    const LogCapture expectedComplaints;
    TempFolder save, scratch;
    Account intact;
};

TEST_P(DamagedKey, CostsOnlyWhatItHeldAndTheGamePlaysOn) {
    const std::vector<std::string> keys = saveFile::query(save.path(), "SELECT key FROM settings ORDER BY key");
    // Without this check a query that found too few keys would let the loop pass having tested
    // almost nothing.
    ASSERT_GT(keys.size(), 30U);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // A fresh copy for each key, so that just one key is damaged at a time and a failure can
        // be laid to the key in the trace.
        saveFile::copy(save.path(), scratch.path());
        {
            // The inner scope closes this store before the game opens the same folder.
            Store store(scratch.path());
            GetParam().inflict(store, key);
        }
        Driver driver({.dataFolder = scratch.path()});
        const Account left = Account::ofRunningGame();
        // Each check excuses only the keys that hold the value in question. Damage to the level
        // data may cost levels won; damage to a sound setting may not.
        EXPECT_TRUE(key == GameManager::stDataLevel || left.levelsWon == intact.levelsWon);
        // The purse adds unclaimed gold to the player's own, so either of these two records may
        // change it.
        EXPECT_TRUE(key == GameManager::autoSave || key == "UnclaimedGold" || left.purse == intact.purse);
        // Without a player record it is a first run, which also starts the level afresh.
        EXPECT_TRUE(key == GameManager::stDataLevel || key == GameManager::currentLevelSave ||
                    key == GameManager::autoSave || left.cells == intact.cells);
        // A new tour on the running driver must still win a level, so a game that starts but gets
        // stuck fails here.
        EXPECT_NO_THROW(Tour(driver).take());
    }
}

// The suite runs once for each entry of damages, and the fixture plays its save anew each time.
INSTANTIATE_TEST_SUITE_P(Each, DamagedKey, testing::ValuesIn(damages), testing::PrintToStringParamName());

} // namespace
} // namespace spellbough
