/*
 * Plays the menus and in-level panels as a player would, by pressing named buttons, swiping,
 * scratching and moving the clock, then compares what is on screen with the game's data and stored
 * records. A journey launches at a chosen level, puts the game into a starting state, acts, and
 * often restarts to learn what was really kept. The tests share live state with the game: they
 * write GameManager::currentData, stored keys and the store's pretended refusals directly, so such
 * a step has to come after the launch and before the press that reads it. Parameterized fixtures
 * repeat the save-notice journeys for different disk conditions, sizes and screens.
 */
#include "Journey.h"
#include "board/BonusJar.h"
#include "core/EventDispatcher.h"
#include "core/Progress.h"
#include "core/SaveNotice.h"
#include "core/StoredKeys.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Button.h"
#include "menus/ControllerUI.h"
#include "menus/DailyCard.h"
#include "menus/DailyGiftController.h"
#include "menus/ScratchEfController.h"
#include "services/HouseAds.h"
#include "support/LogCapture.h"

namespace spellbough {
namespace {

// Gathers the steps that several panel tests share. The void helpers use ASSERT_TRUE, which on
// failure leaves only the helper, not the test that called it.
class PanelsJourney : public Journey {
protected:
    // The two seconds after the wait let whatever opens by itself over the menu come up. They pass
    // even when the wait fails, and the result tells only whether the play button became tappable,
    // not whether it still is.
    bool reachesMainScreen() {
        const bool reached = player.waitUntil([&] { return player.canTap("_btnPlay"); });
        player.wait(2);
        return reached;
    }
    void openFromMenu(const char* button) {
        press(button);
        player.wait(1);
    }
    // The extra 0.1 s puts the closing press after the video's end. Closing sooner pays nothing,
    // as the menu shop's test shows with a one-second wait.
    void watchVideo(const char* button) {
        press(button);
        player.wait(HouseAds::rewardedSeconds + 0.1f);
        press("closeAd");
    }

    // Goes through ControllerUI::instance on each call, so a test holds no reference across a
    // restart. The menu must be up before it is called.
    static DailyGiftController& card() { return *ControllerUI::instance->DailyGiftController; }
    // Expects a card that has been picked but not yet scratched. The prize must not be collectable
    // before the stroke, which runs across the foil from upper left to lower right in the foil's
    // own coordinates, so it does not depend on the window's size.
    void scratch() {
        const Node& foil = *card().scratchGO;
        ASSERT_TRUE(player.waitUntil([&] { return foil.activeInHierarchy(); }));
        EXPECT_FALSE(player.canTap("CollectGift"));
        player.drag(player.pointOf(foil.toWorld({-250, 60})), player.pointOf(foil.toWorld({250, -60})), 25);
    }
    /// Launches a player who had yesterday's card, and collects the one that the next day deals.
    void collectTheNextDaysCard() {
        launchAt(8);
        // The day has to move after the launch and before the press, since a card is dealt only on
        // a date later than the last one paid.
        player.moveClock(secondsInDay);
        press("_btnDailyGift");
        press("_btnClaim:1");
        scratch();
        press("CollectGift");
        player.wait(1);
    }

    void openTheShopInALevel() {
        launchAt(8);
        openLevel(8);
        press("_btnShop");
    }
    /// Swipes the bonus word that fills the jar, and waits for the box to burst.
    void fillTheJar() {
        launchAt(27);
        // One short of the goal, so that a single bonus word fills the jar. It is set on the
        // launched game and before the level opens.
        GameManager::currentData.CountBonus = bonusJar::goal() - 1;
        openLevel(27);
        player.swipe(aBonusWord());
        // The 100 is the fourfold offer made for watching a video: the plain claim pays 25, and 4
        // * 25 = 100.
        ASSERT_TRUE(sees("CLAIM 100"));
        player.wait(0.5f);
        EXPECT_FALSE(player.canSwipe());
    }
};

TEST_F(PanelsJourney, TheDailyCardIsPickedScratchedAndCollectedOnceADay) {
    launchAt(8);
    player.moveClock(secondsInDay);
    press("_btnDailyGift");
    player.wait(1);
    EXPECT_FALSE(player.canTap("_btnDictionary"));
    press("_btnClaim:2");
    // The stored day follows the button that was picked: the third card, index 2, is recorded as
    // 2.
    EXPECT_EQ(player.get(GameManager::stDataDailyGift)["CurrentDay"], 2);
    // Copied, so that the word dealt by this pick is the one the screen is compared with.
    const GiftInDay word = card().currentGift;
    EXPECT_TRUE(sees(dailyCard::Upcast(word.Word)));
    EXPECT_TRUE(sees(word.Description));
    EXPECT_TRUE(player.canTap("_btnDictionary"));

    scratch();
    ASSERT_TRUE(player.canTap("CollectGift"));
    player.wait(0.5f);
    // What foil is left goes with it, so that nothing hides the prize.
    EXPECT_EQ(card().scratchGO->at("foil").alpha, 0);
    const DailyGiftOneDay prize = card().currentGiftValue;
    EXPECT_TRUE(player.shows("+" + std::to_string(prize.Count)));
    // Works out the whole expected record before the prize is collected, by applying the same
    // reward to a copy. Comparing complete records later catches a prize paid twice as well as one
    // not paid.
    UserData paid = GameManager::currentData;
    progress::addReward(paid, prize.typeGift, prize.Count);
    // A double click collects, and leaves Done and the Like where they took its place.
    pressTwice("CollectGift");
    player.wait(1);
    EXPECT_TRUE(player.canTap("_btnLike"));
    press("_btnBack:1");
    ASSERT_TRUE(reachesMainScreen());
    EXPECT_TRUE(player.shows(std::to_string(paid.Gold)));

    // The comparison after a restart is with what was stored, not with what the running game
    // remembered.
    player.restart();
    ASSERT_TRUE(reachesMainScreen());
    EXPECT_EQ(GameManager::currentData, paid);
    press("_btnDailyGift");
    player.wait(2);
    // The card was collected on this date, so pressing the gift button again must not deal
    // another.
    EXPECT_FALSE(player.canTap("_btnClaim:0"));
}

TEST_F(PanelsJourney, TheCardsTextIsTypedInTheLinesThatItEndsIn) {
    launchAt(8);
    player.moveClock(secondsInDay);
    press("_btnDailyGift");
    press("_btnClaim:1");
    const std::string description = card().currentGift.Description;
    // Finds the description among the visible texts while it is being typed. The text keeps its
    // full length, with spaces for letters still to come: for "A cat" a step may read "A c  ",
    // which trims to "A c", a beginning of the description. A text of spaces only trims to
    // nothing, because npos + 1 is 0, and is passed over.
    const auto typedPart = [&] {
        for (const Driver::Seen& seen : player.texts()) {
            const std::string typed = seen.name.substr(0, seen.name.find_last_not_of(' ') + 1);
            if (seen.name.size() == description.size() && !typed.empty() && description.starts_with(typed)) return seen;
        }
        // An empty name tells the caller that no letter has been typed yet.
        return Driver::Seen{};
    };
    std::vector<Rect> places;
    // Looks repeatedly until the full description stands there, and keeps the rectangle seen at
    // each look.
    ASSERT_TRUE(player.waitUntil([&] {
        const Driver::Seen seen = typedPart();
        if (!seen.name.empty()) places.push_back(seen.rect);
        return seen.name == description;
    }));
    // Guards against an empty proof: with too few samples, the check below could pass having seen
    // only the finished text. A description of 60 letters needs at least 31 samples.
    ASSERT_GT(places.size(), description.size() / 2);
    // Each sample is held against the last one, which is the finished text's place. A word that
    // jumped to the next line while being typed would count here.
    const auto moved = std::ranges::count_if(places, [&](const Rect& place) { return place != places.back(); });
    EXPECT_EQ(moved, 0) << "of " << places.size() << " steps stood elsewhere than the final text";
}

// A game closed in the moment after the second Like leaves the like count on the thank-you.
TEST_F(PanelsJourney, ADayWhoseCardIsPaidDealsNoOtherAfterAnInterruptedThankYou) {
    collectTheNextDaysCard();
    const UserData paid = GameManager::currentData;
    // The card's record is kept along with the player's data, so that the test notices a new deal
    // even if it pays nothing.
    const Json cards = player.get(GameManager::stDataDailyGift);

    // Puts the like count where such an interruption leaves it, instead of timing a kill to that
    // moment.
    player.put(storedKeys::dailyCardLikes, dailyCard::thankedLike);
    player.restart();
    ASSERT_TRUE(reachesMainScreen());
    // A first press arms the card; it comes up by itself when the main screen opens again.
    press("_btnSetting");
    player.wait(1);
    press("_btnBack");
    // Absence can only be shown by waiting: the card gets four seconds to come up and must not.
    EXPECT_FALSE(player.waitUntil([&] { return player.canTap("_btnClaim:1"); }, 4));
    EXPECT_EQ(GameManager::currentData, paid);
    EXPECT_EQ(player.get(GameManager::stDataDailyGift), cards);

    // Nor does a card that comes up some other way on that day.
    EventDispatcherExtension::PostEvent(*ControllerUI::instance, EventID::PanelDailyGift);
    // This card can be picked, scratched and collected like any other, yet the day is already
    // paid, so the player's data must stay as it was.
    press("_btnClaim:0");
    scratch();
    press("CollectGift");
    player.wait(1);
    EXPECT_EQ(GameManager::currentData, paid);
    EXPECT_TRUE(arrivesAt("_btnPlay"));
}

// A clock put back, and then forward again, pays no date twice: the next card comes on a date after the last paid.
TEST_F(PanelsJourney, AClockPutBackDealsNoCardUntilADateAfterTheLastPaid) {
    collectTheNextDaysCard();
    const UserData paid = GameManager::currentData;
    // The stamp is compared as stored, so a refused card must not rewrite it with the clock's
    // present date either.
    const Json stamp = player.get(ObjectTag::TimeDailyGift);
    press("_btnBack:1");
    ASSERT_TRUE(reachesMainScreen());

    // If the card was paid on day 1, the steps lead to day 0 and back to day 1. Neither is later
    // than the last paid date, so neither deals a card.
    for (const double step : {-secondsInDay, secondsInDay}) {
        SCOPED_TRACE(step);
        player.moveClock(step);
        player.wait(1);
        press("_btnDailyGift");
        EXPECT_FALSE(player.waitUntil([&] { return player.canTap("_btnClaim:1"); }, 3));
        EXPECT_EQ(GameManager::currentData, paid);
        EXPECT_EQ(player.get(ObjectTag::TimeDailyGift), stamp);
    }
    // Now the clock stands on day 2, the first date after the paid one, and a card is due again.
    player.moveClock(secondsInDay);
    press("_btnDailyGift");
    EXPECT_TRUE(arrivesAt("_btnClaim:1"));
}

TEST_F(PanelsJourney, ACardLeftUncollectedIsDealtAgainWithAWholeFoil) {
    launchAt(8);
    player.moveClock(secondsInDay);
    const UserData before = GameManager::currentData;
    press("_btnDailyGift");
    press("_btnClaim:0");
    scratch();
    const std::string firstWord = dailyCard::Upcast(card().currentGift.Word);
    press("_btnBack");
    player.wait(1);
    // Scratching alone pays nothing; the prize is added when it is collected.
    EXPECT_EQ(GameManager::currentData, before);

    // The main screen offers it again by itself.
    ASSERT_TRUE(sees("Pick a card!"));
    player.wait(1);
    // The word of the abandoned card must not show through, neither while the cards are offered
    // nor under the new foil.
    EXPECT_FALSE(player.shows(firstWord));
    for (const char* each : {"_btnClaim:0", "_btnClaim:1", "_btnClaim:2"}) EXPECT_TRUE(player.canTap(each));
    press("_btnClaim:0");
    ASSERT_TRUE(sees("SCRATCH ME"));
    // The scratch count starts from zero again. A count left from the first card would let the new
    // one open with less scratching.
    EXPECT_EQ(card().scratchGO->get<ScratchEfController>()->count, 0);
    EXPECT_FALSE(player.shows(firstWord));
    scratch();
    press("CollectGift");
    EXPECT_NE(GameManager::currentData, before);
}

TEST_F(PanelsJourney, ACardThatComesUpOverTheBrowserReturnsThereWithTheNewGold) {
    launchAt(8);
    backToTheBrowserUnderANewDaysCard();
    // A failed ASSERT inside the helper ends only the helper, so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    press("_btnClaim:1");
    scratch();
    // Replaces the dealt prize after the scratch and before the collecting, so that the total is
    // known: 200 at the start plus 75 makes 275.
    card().currentGiftValue = {.typeGift = TypeGift::Gold, .Count = 75};
    press("CollectGift");
    press("_btnBack:1");
    player.wait(3);
    EXPECT_TRUE(player.canTap("_btnClick:0"));
    EXPECT_FALSE(player.canTap("_btnPlay"));
    EXPECT_TRUE(player.shows("275"));
}

// The card's record does not fit on a nearly full disk, while the gold that a hint takes next would. With the
// parameter, room is made before the hint.
class CardOnAFullDisk : public PanelsJourney, public testing::WithParamInterface<bool> {
protected:
    static constexpr size_t roomForTheGold = 1'000;
    // The at(0) throws if the scene has no notice, instead of reading past the end. The reference
    // outlives the temporary list because the list holds pointers.
    static const SaveNotice& notice() { return *engine().findAll<SaveNotice>().at(0); }
    static bool noticeIsShown() { return notice().isShown(); }
};

TEST_P(CardOnAFullDisk, ReachesTheDiskWithTheHintOrNotAtAll) {
    const bool roomBeforeTheHint = GetParam();
    const LogCapture log;
    launchAt(11);
    player.moveClock(secondsInDay);
    EXPECT_FALSE(player.shows(SaveNotice::headline));
    // The refusal begins after the launch and before the card is picked, so the card's record is
    // the first write to fail.
    engine().store().pretend(Store::Refusal::diskFull, roomForTheGold);
    press("_btnDailyGift");
    press("_btnClaim:1");
    EXPECT_TRUE(sees(SaveNotice::headline));
    EXPECT_TRUE(player.shows(SaveNotice::reasonFor(Store::Refusal::diskFull)));
    EXPECT_TRUE(log.contains("Could not save sDataDailyLuckyCard: database or disk is full"));
    scratch();
    press("CollectGift");
    const int withCard = GameManager::currentData.Gold;
    press("_btnBack:1");
    ASSERT_TRUE(reachesMainScreen());
    // Once its time is over, the notice shrinks from the headline card to a badge. It stays shown
    // for as long as something waits to be written.
    player.wait(SaveNotice::shownSeconds);
    EXPECT_TRUE(notice().isBadge());
    EXPECT_FALSE(player.shows(SaveNotice::headline));
    // Though its record is not on the disk, the card is not dealt twice within the same run.
    EXPECT_FALSE(player.canTap("_btnClaim:1"));

    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    EXPECT_TRUE(noticeIsShown());
    // Must come before the hint, whose own save is what carries the waiting records to the disk.
    if (roomBeforeTheHint) engine().store().pretend(Store::Refusal::none);
    press("_btnHint");
    player.wait(0.1f);
    EXPECT_EQ(noticeIsShown(), !roomBeforeTheHint);
    EXPECT_EQ(gold(), withCard - 100);

    player.restart();
    // Gold and card are kept together or not at all. With room, the restart finds the prize less
    // the hint's 100; without it, the first 200, and the card is due again. Saving the gold alone
    // would let the same day pay twice.
    EXPECT_EQ(gold(), roomBeforeTheHint ? withCard - 100 : 200);
    EXPECT_EQ(DailyGiftController::isTodaysCardDue(), !roomBeforeTheHint);
}

INSTANTIATE_TEST_SUITE_P(Room, CardOnAFullDisk, testing::Bool());

// A level won on a full disk, and a hint bought there, reach it by themselves once the player frees some space: the
// kill that comes seconds later loses neither.
TEST_F(CardOnAFullDisk, WhatWaitsReachesTheDiskWithinSecondsOfRoomComingBack) {
    const LogCapture log;
    launchAt(3);
    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    engine().store().pretend(Store::Refusal::diskFull, roomForTheGold);
    press("_btnHint");
    solveLevel();
    player.wait(3);
    const int withHint = gold();
    ASSERT_TRUE(noticeIsShown());
    engine().store().pretend(Store::Refusal::none);
    // Nothing is pressed in these seconds, so the waiting writes have to be tried again without
    // the player's help.
    player.wait(4);
    EXPECT_FALSE(noticeIsShown());

    player.restart();
    EXPECT_EQ(GameManager::findLevel(3)->StatusLevel, StatusLevel::Complete);
    EXPECT_EQ(gold(), withHint);
}

/// The controls within a press's reach that the notice, as it is now, covers.
std::vector<std::string> controlsUnderTheNotice(const Driver& player) {
    const SaveNotice& notice = *engine().findAll<SaveNotice>().at(0);
    // Measures the large card while it is active, and otherwise the badge, without asking whether
    // the badge is up. Callers therefore check separately that the notice is shown.
    const Rect shown = screenBounds(notice.card->activeInHierarchy() ? *notice.card : *notice.badge);
    std::vector<std::string> covered;
    for (const Button* button : engine().findAll<Button>()) {
        // A control counts only if it can be tapped at this moment, so buttons behind an open
        // panel are no matter.
        if (player.canTap(button->name()) && !screenBounds(button->node()).intersection(shown).empty())
            covered.push_back(button->name());
    }
    return covered;
}

// The level browser's group selector runs along the bottom, where the notice first comes up.
class NoticeOverTheBrowser : public Journey, public testing::WithParamInterface<glm::ivec2> {
protected:
    NoticeOverTheBrowser() : Journey(GetParam()) {}

    std::vector<std::string> coveredControls() const { return controlsUnderTheNotice(player); }
};

TEST_P(NoticeOverTheBrowser, StaysWhileWritesWaitAndCoversNoControl) {
    const LogCapture log;
    launchAt(3);
    engine().store().pretend(Store::Refusal::cannotWrite);
    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    press("_btnBackToMenu");
    ASSERT_TRUE(arrivesAt("_btnSwapGroup:6"));
    const SaveNotice& notice = *engine().findAll<SaveNotice>().at(0);
    // The waits add up: the checks fall at about 0.5, 10.5 and 40.5 seconds after the browser has
    // arrived.
    for (const float seconds : {0.5f, 10.f, 30.f}) {
        player.wait(seconds);
        EXPECT_TRUE(notice.isShown()) << seconds;
        // Compared with an empty list rather than tested for emptiness, so that a failure prints
        // the names of the covered controls.
        EXPECT_EQ(coveredControls(), std::vector<std::string>{}) << seconds;
    }
    engine().store().pretend(Store::Refusal::none);
    player.wait(4);
    EXPECT_FALSE(notice.isShown());
}

// The three sizes have the same proportions, 9 to 16, and so differ in scale alone.
INSTANTIATE_TEST_SUITE_P(Sizes, NoticeOverTheBrowser,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{720, 1280}, glm::ivec2{1080, 1920}));

// Wherever a write is first refused, the player reads that progress is not being kept: on the card while it has a place
// that covers no control within reach, and on the badge after it.
class NoticeInWords : public Journey, public testing::WithParamInterface<std::string> {
protected:
    NoticeInWords() : Journey({540, 960}) {}

    void goTo(const std::string& screen) {
        // The launch already ends in the menu. Every other screen except the daily card is reached
        // through the word scene, and "word scene" itself matches no further branch and stays
        // there.
        if (screen == "menu") return;
        if (screen == "daily card over the browser") return backToTheBrowserUnderANewDaysCard();
        press("_btnPlay");
        ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
        player.wait(1.5f);
        if (screen == "browser") {
            press("_btnBackToMenu");
            ASSERT_TRUE(arrivesAt("_btnSwapGroup:6"));
        } else if (screen == "tree") {
            press("_btnKnowledge");
            ASSERT_TRUE(reaches(ObjectTag::SceneKnowlegest));
            player.wait(2);
        }
    }
    bool readsThatNothingIsKept() const {
        return player.shows(SaveNotice::headline) || player.shows(SaveNotice::badgeText);
    }
};

TEST_P(NoticeInWords, ReachThePlayerOnEveryScreen) {
    const LogCapture log;
    player.put("isEnbleTutorialTree", false);
    launchAt(3);
    goTo(GetParam());
    // A large record stands for whatever the screen writes.
    engine().store().pretend(Store::Refusal::diskFull, 1'000);
    // The write of 400,000 characters far exceeds the 1,000 allowed, and the false result proves
    // that the refusal took place before the notice is looked for.
    EXPECT_FALSE(engine().store().setString("probe", std::string(400'000, 'x')));
    for (const float seconds : {0.5f, 1.f, 10.f}) {
        player.wait(seconds);
        EXPECT_TRUE(readsThatNothingIsKept()) << seconds;
        EXPECT_EQ(controlsUnderTheNotice(player), std::vector<std::string>{}) << seconds;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticeInWords,
                         testing::Values("menu", "word scene", "browser", "daily card over the browser", "tree"),
                         [](const auto& screen) {
                             // GoogleTest allows no spaces in the names of parameterized tests, so
                             // "word scene" becomes "wordscene".
                             std::string name = screen.param;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(PanelsJourney, TheMenusShopPaysForEachVideoWatchedToItsEnd) {
    launchAt(8);
    openFromMenu("_btnShop");
    press("_btnWatchVideo");
    player.wait(1);
    press("closeAd");
    player.wait(1);
    // Closed after one second, the video has paid nothing and the starting 200 is untouched. Each
    // full one then adds 25: 225, then 250.
    EXPECT_EQ(gold(), 200);

    watchVideo("_btnWatchVideo");
    EXPECT_TRUE(sees("225"));
    press("Close");
    player.wait(1);
    watchVideo("_btnWatchVideo");
    EXPECT_EQ(gold(), 250);
    press("Close:1");
    ASSERT_TRUE(reachesMainScreen());
    EXPECT_TRUE(player.shows("250"));
}

TEST_F(PanelsJourney, AHintOutOfReachOpensTheShopEachTimeAndGetsTheBoardBack) {
    launchAt(8);
    // Both have to be zero, for a hint can be paid from either.
    GameManager::currentData.Gold = GameManager::currentData.CountHintRandom = 0;
    openLevel(8);
    // One video leaves 25, still below the hint's price of 100, so the second press must open the
    // shop again and end at 50.
    for (const int total : {25, 50}) {
        press("_btnHint");
        ASSERT_TRUE(sees("SHOP"));
        EXPECT_FALSE(player.canSwipe());
        player.wait(0.5f);
        watchVideo("_btnWatchVideo");
        press("Close");
        press("Close:1");
        player.wait(popupGoneSeconds);
        EXPECT_TRUE(player.canSwipe());
        EXPECT_TRUE(player.canTap("_btnShop"));
        EXPECT_TRUE(player.shows(std::to_string(total)));
    }
}

// Once a claim sends the jar's gift buttons away, neither takes a press; the next full jar offers both again.
TEST_F(PanelsJourney, TheJarsGiftTakesNoPressOnceClaimedAndOffersItsButtonsAgain) {
    fillTheJar();
    std::vector<std::string> bonusWords;
    // Leaves out words that are also answers on this board, since swiping one of those would not
    // count as a bonus word.
    for (const Word& word : GameController::instance->ListWordBonus) {
        if (!GameController::instance->findAnswer(word.word)) bonusWords.push_back(word.word);
    }
    ASSERT_GE(bonusWords.size(), 2u);
    press("_Claim");
    EXPECT_FALSE(player.canTap("_Claim"));
    EXPECT_FALSE(player.canTap("_ClaimX2"));
    ASSERT_TRUE(player.waitUntil([&] { return player.canSwipe(); }, 5));

    // Brings the jar back to one short of full, as the first time, without swiping all the words
    // in between.
    GameManager::currentData.CountBonus = bonusJar::goal() - 1;
    player.swipe(bonusWords[1]);
    ASSERT_TRUE(sees("CLAIM 100"));
    EXPECT_TRUE(player.waitUntil([&] { return player.canTap("_Claim") && player.canTap("_ClaimX2"); }, 3));
}

TEST_F(PanelsJourney, AVideoMakesTheJarsGiftFourfold) {
    fillTheJar();
    watchVideo("_ClaimX2");
    // The gold is already 200 + 4 * 25 = 300 in the data while the counter still shows 200, and it
    // catches up when the coins land.
    EXPECT_EQ(gold(), 300);
    EXPECT_TRUE(player.shows("200")) << "the counter waits for the coins";
    EXPECT_TRUE(player.waitUntil([&] { return player.canSwipe() && player.shows("300"); }, 3));
}

// The first click on the video's COLLECT closes the video, and the second one, a moment later, must not start another
// under it: neither while the card fades nor just after, as an ordinary double click's second click comes.
TEST_F(PanelsJourney, ADoubleClickOnAVideosCollectPaysOnceAndPressesNothingUnderIt) {
    const struct {
        const char* under;
        std::function<void()> open;
        const char* watch;
        int reward;
        float pause;
    } videos[] = {
        {"the shop", [this] { openTheShopInALevel(); }, "_btnWatchVideo", UIGamePlayController::videoGold, 0.05f},
        {"the shop", [this] { openTheShopInALevel(); }, "_btnWatchVideo", UIGamePlayController::videoGold, 0.3f},
        {"the jar's gift box", [this] { fillTheJar(); }, "_ClaimX2", 4 * bonusJar::rewardGold, 0.05f}};
    // Each entry's open step launches the game itself, so the gold is read after it and before the
    // video. The shop's video is tried with both pauses, the jar's with the short one.
    for (const auto& video : videos) {
        SCOPED_TRACE(testing::Message() << video.under << ", clicks " << video.pause << " s apart");
        video.open();
        const int before = gold();
        press(video.watch);
        // The collect button appears only when the countdown is over, so the wait allows the
        // video's full length and one second more.
        ASSERT_TRUE(player.waitUntil([&] { return player.canTap("finishAd"); }, HouseAds::rewardedSeconds + 1));
        pressTwice("finishAd", video.pause);
        player.wait(2);
        EXPECT_FALSE(player.shows("Your reward in"));
        EXPECT_FALSE(player.canTap("closeAd"));
        EXPECT_EQ(gold(), before + video.reward);
    }
}

// A card takes no presses from the moment it begins to close: a quick second click on its spot finds only its dim
// layer.
TEST_F(PanelsJourney, APressOnACardThatHasBegunToCloseActsOnNothing) {
    openTheShopInALevel();
    // The spot is taken while the button can still be found by its name. After the close begins,
    // only a click at that place can stand for a hurried second click.
    const Vec2 watch = spotOf("_btnWatchVideo");
    player.tap("Close");
    player.wait(0.15f);
    clickAt(watch);
    player.wait(1);
    EXPECT_FALSE(player.shows("Your reward in"));
    EXPECT_TRUE(player.canTap("Close:1"));

    for (const float pause : {0.1f, 0.3f}) {
        SCOPED_TRACE(pause);
        relaunch();
        press("_btnQuest");
        const Vec2 go = spotOf("_btnGoQuest:0");
        player.tap("_btnBack");
        player.wait(pause);
        clickAt(go);
        // Gives a change of scene that the stray click might have begun enough time to show.
        player.wait(2);
        EXPECT_EQ(player.scene(), ObjectTag::SceneMainMenu);
        EXPECT_TRUE(player.canTap("_btnPlay"));
    }
}

// Closed before its end, the video's card fades out as it stood, and pays nothing. Once it has gone, WATCH plays again.
TEST_F(PanelsJourney, AVideoClosedBeforeItsEndFadesOutAsItStood) {
    openTheShopInALevel();
    const int before = gold();
    press("_btnWatchVideo");
    ASSERT_TRUE(sees("Your reward in 3"));
    player.tap("closeAd");
    // Checks before stepping, so the first look is at the very frame of the tap. A countdown that
    // ran on or jumped to its end during the fade would show in one of these frames.
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(player.shows("Your reward in 3"));
        EXPECT_FALSE(player.shows("Reward earned!"));
        player.step();
    }
    player.wait(1);
    EXPECT_FALSE(player.shows("Your reward in"));
    EXPECT_EQ(gold(), before);
    press("_btnWatchVideo");
    // The countdown starts from 5 again and does not resume at the 3 where the first video was
    // closed.
    EXPECT_TRUE(sees("Your reward in 5"));
}

TEST_F(PanelsJourney, TheJarsGiftSurvivesQuittingWhileItsCoinsFly) {
    fillTheJar();
    press("_Claim");
    player.restart();
    // The claim pays when it is pressed, not when the coins arrive: 200 + 25 = 225 is there
    // although the restart cut the flight short.
    EXPECT_EQ(gold(), 225);
}

TEST_F(PanelsJourney, EachSwitchSurvivesARestartAndShowsInBothPanels) {
    const struct {
        const char *turnOff, *turnOn, *key;
    } switches[] = {{"_btnSoundOff", "_btnSoundOn", "isSound6"},
                    {"_btnMusicOff", "_btnMusicOn", "isMusic6"},
                    {"_btnNotifiCationOFF", "_btnNotifiCationON", "isNotifi6"}};
    launchAt(8);
    for (const auto& flipped : switches) {
        SCOPED_TRACE(flipped.key);
        openFromMenu("_btnSetting");
        press(flipped.turnOff);
        // The stored value is 1 when a switch has been turned off and 0 when it is on.
        EXPECT_EQ(player.get(flipped.key), 1);
        relaunch();

        openLevel(8);
        openFromMenu("_btnSetting");
        // Comparing addresses singles out the switch being flipped: its turn-on button alone may
        // be tappable. This shows that the level's panel reads what the menu's panel stored, and
        // that the other two switches were left alone.
        for (const auto& each : switches) EXPECT_EQ(player.canTap(each.turnOn), &each == &flipped) << each.key;
        // Turning it back on leaves every switch on for the next round, which the check above
        // relies on.
        press(flipped.turnOn);
        EXPECT_EQ(player.get(flipped.key), 0);
        relaunch();
    }
}

TEST_F(PanelsJourney, TheWordGamesSettingsLeadBackToTheBoardOrHome) {
    launchAt(8);
    press("_btnPlay");
    ASSERT_TRUE(reaches(ObjectTag::SceneGamePlay));
    player.wait(1.5f);
    openFromMenu("_btnSetting");
    EXPECT_FALSE(player.canSwipe());
    press("_btnBack");
    player.wait(popupGoneSeconds);
    EXPECT_TRUE(player.canSwipe());

    openFromMenu("_btnSetting");
    press("_btnMainHome");
    EXPECT_TRUE(sees("ROOM 1"));
}

TEST_F(PanelsJourney, TheMenusSettingsCloseAsSoonAsTheirCardIsIn) {
    launchAt(8);
    press("_btnSetting");
    // Taps at the first moment the button accepts it, with no settling time, to catch a close that
    // gets lost while the card is still arriving.
    ASSERT_TRUE(player.waitUntil([&] { return player.canTap("_btnBack"); }));
    player.tap("_btnBack");
    EXPECT_TRUE(player.waitUntil([&] { return player.canTap("_btnPlay"); }, 3));
}

TEST_F(PanelsJourney, HelpReplaysTheFirstTutorialAndComesBackToTheSettings) {
    launchAt(27);
    openFromMenu("_btnSetting");
    press("_btnHelp");
    player.tap("_btnBack");
    ASSERT_TRUE(sees("Swipe the letters"));
    // The replay plays level 1 while the player's own level is 27; the menu's "LEVEL 27" at the
    // end shows that it did not change their progress.
    EXPECT_EQ(player.level(), 1);
    solveLevel();
    press("_btnNextLEvel");
    ASSERT_TRUE(arrivesAt("_btnHelp"));
    player.wait(1);
    press("_btnBack");
    ASSERT_TRUE(reachesMainScreen());
    EXPECT_TRUE(player.shows("LEVEL 27"));
}

TEST_F(PanelsJourney, TheTreeTutorialCanBeReadAgain) {
    launchAt(27);
    openFromMenu("_btnSetting");
    press("_btnTreeHelp");
    for (const char* button : {"btnNextTut", "btnNextTut", "btnOk"}) {
        player.wait(1.2f);
        press(button);
    }
    EXPECT_TRUE(reachesMainScreen());
}

TEST_F(PanelsJourney, TheMenuAsksForARatingOnceARunUntilAStarIsGiven) {
    launchAt(20);
    // The prompt's flag is stored after the launch, so the game has to be launched again before
    // the menu asks.
    player.put(storedKeys::ratePrompt, true);
    relaunch();
    press("_btnClose");
    ASSERT_TRUE(sees("THANK YOU!"));
    player.wait(0.5f);
    press("_btnClose");
    ASSERT_TRUE(reachesMainScreen());
    // Closing without a star still counts as an answer for this run, but not for the next one.
    EXPECT_FALSE(player.waitUntil([&] { return player.canTap("btnStar:1"); }, 4));

    relaunch();
    press("btnStar:5");
    press("btnRate");
    EXPECT_TRUE(reachesMainScreen());

    relaunch();
    // A star was given in the previous run, so even a fresh launch must not ask again.
    EXPECT_FALSE(player.waitUntil([&] { return player.canTap("btnStar:1"); }, 4));
}

TEST_F(PanelsJourney, TheWordGamesRatePromptGivesTheBoardBack) {
    launchAt(16);
    player.put(storedKeys::ratePrompt, true);
    openLevel(16);
    // The prompt comes up over the board as the level opens, and the board takes no swipes until
    // it has been closed and is gone.
    EXPECT_FALSE(player.canSwipe());
    press("CloseNorate");
    player.wait(popupGoneSeconds);
    EXPECT_TRUE(player.canSwipe());
}

} // namespace
} // namespace spellbough
