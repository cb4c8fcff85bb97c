/*
 * Drives the menu panels the way a player would, by pressing buttons by name and letting time
 * pass, and checks what comes out: the stored player, the links opened and the events posted. The
 * fixture records three events and keeps a copy of the player from before the test. Many checks
 * press or call twice in a row, or act in the middle of an animation, because that is where a
 * reward or an event could be given twice.
 */
#include "scenes/panels/Panels.h"

#include "core/EventDispatcher.h"
#include "core/StoredKeys.h"
#include "menus/GoldController.h"
#include "menus/GoldFlyUIControl.h"
#include "menus/RankController.h"
#include "menus/SettingController.h"
#include "menus/SettingMain.h"
#include "menus/ShopController.h"
#include "menus/ShopInGamePlay.h"
#include "scenes/widgets/Widgets.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Settings withLinks() {
    Settings settings = Settings::shipped();
    // The last address is empty, so that its button can be shown to be disabled.
    settings.links = {"https://example.org/privacy", "https://example.org/more", "https://example.org/social",
                      "https://example.org/store", ""};
    return settings;
}

class Panels : public CoreTest {
protected:
    Panels() : CoreTest(withLinks()) {
        for (const EventID event : {EventID::MainMenu, EventID::ClosePanelShop, EventID::ClosePanelSetting})
            EventDispatcherExtension::RegisterListener(*GameManager::instance, event,
                                                       [this, event] { posted.push_back(event); });
    }
    /// Clicks the active button of that name, and lets things settle.
    void press(std::string_view name, float wait = 0.6f) {
        const auto buttons = canvas.findAll<Button>();
        // Searched from the back, so when two panels hold a button of this name the one found last
        // is pressed.
        const auto button = std::find_if(buttons.rbegin(), buttons.rend(), [&](auto* b) { return b->name() == name; });
        // A failed ASSERT leaves press() but not the test that called it.
        ASSERT_NE(button, buttons.rend()) << name;
        click((*button)->node());
        run(wait);
    }
    static UserData storedPlayer() { return stored<UserData>(GameManager::autoSave); }
    static bool mayAskAgain() { return StStorageLocal::GetBool(storedKeys::ratePrompt); }
    RankController& openRatePrompt() {
        RankController& prompt = buildRatePrompt(canvas);
        prompt.Initialize();
        run(1);
        return prompt;
    }

    // A copy, so it keeps the starting values while the test changes currentData.
    const UserData player = GameManager::currentData;
    std::vector<EventID> posted;
};

TEST_F(Panels, OnlyFiveStarsLeadToTheStore) {
    RankController& modest = openRatePrompt();
    press("btnRate");
    EXPECT_FALSE(modest.isShowTks) << "rated without a star";
    press("btnStar:5");
    // The later choice wins, even when it is lower: the fourth star stays lit and the fifth goes
    // out.
    press("btnStar:4");
    EXPECT_TRUE(modest.ListStar[3]->child(0).active());
    EXPECT_FALSE(modest.ListStar[4]->child(0).active());
    // The flag is already off here, before a rating with stars has been sent.
    EXPECT_FALSE(mayAskAgain());
    press("btnRate");
    EXPECT_TRUE(modest.node().child(2).active());
    press("_btnClose");
    EXPECT_FALSE(modest.node().active());
    EXPECT_THAT(openedLinks, IsEmpty());
    EXPECT_THAT(posted, IsEmpty()) << "the main screen had not closed for it";

    // Marks the main screen as closed for the prompt, which is why MainMenu is posted this time
    // and was not before.
    GameManager::instance->LastPanel = EventID::CloseMain;
    const RankController& keen = openRatePrompt();
    press("btnStar:5");
    press("btnRate");
    EXPECT_FALSE(keen.node().active());
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/store"));
    EXPECT_THAT(posted, ElementsAre(EventID::MainMenu));
}

TEST_F(Panels, TheSecondRefusalStopsTheRatePromptAndADoubleTapIsOnlyOne) {
    openRatePrompt();
    // No time passes before the second press, so it falls into the closing that the first one
    // began, and the two count as a single refusal.
    press("CloseNorate", 0);
    press("CloseNorate");
    EXPECT_TRUE(mayAskAgain());

    openRatePrompt();
    press("CloseNorate");
    EXPECT_FALSE(mayAskAgain());
}

TEST_F(Panels, TheMenuSoundsItsSwitchGoingOnAndTheWordGameGoingOff) {
    const auto heard = [this](const char* button) {
        // Throws away the sounds started earlier, so that what is returned belongs to this press.
        platform.audio.takeStarted();
        press(button, 2);
        return platform.audio.takeStarted();
    };
    buildMenuSettings(canvas).Open();
    run(1);
    EXPECT_THAT(heard("_btnSoundOff"), IsEmpty());
    EXPECT_THAT(heard("_btnSoundOn"), ElementsAre("ButtonIn"));

    // The sound is on again by now, so the word game's panel starts from the same state as the
    // menu's did.
    buildWordSettings(canvas, {}).Initialize();
    run(1);
    EXPECT_THAT(heard("_btnSoundOff"), ElementsAre("ButtonBack"));
    EXPECT_THAT(heard("_btnSoundOn"), IsEmpty());
}

TEST_F(Panels, SettingsBackWorksOnceTheCardIsInAndTheLinksThatHaveAnAddressOpen) {
    SettingController& settings = buildMenuSettings(canvas);
    settings.Open();
    run(0.1f);
    // After 0.1 seconds the card is still on its way in and the press is ignored; at 0.3 seconds
    // it works.
    press("_btnBack", 0);
    EXPECT_THAT(posted, IsEmpty());
    run(0.2f);
    press("_btnBack");
    EXPECT_THAT(posted, ElementsAre(EventID::ClosePanelSetting));

    for (const char* link : {"_btnRate", "_btnMoreGame", "_btnFacebook", "_btnProxy"}) press(link);
    // The links come in the order of the presses, which differs from their order in the settings.
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/store", "https://example.org/more",
                                         "https://example.org/social", "https://example.org/privacy"));
    EXPECT_FALSE(canvas.findDescendant("_btnIntageram")->get<Button>()->interactable);
}

TEST_F(Panels, TheShopClosesOnTheSecondPressAndReopensOnItsFirstPage) {
    ShopInGamePlay& shop = buildShop(canvas);
    shop.Open();
    run(0.5f);
    // The first press brings up the video page instead of closing, and posts nothing.
    press("Close");
    EXPECT_TRUE(shop.videoPage->activeInHierarchy());
    EXPECT_THAT(posted, IsEmpty());
    press("Close", 0);
    // Called while the shop is already closing, and must not post a second event.
    shop.Close();
    EXPECT_THAT(posted, ElementsAre(EventID::ClosePanelShop));

    shop.Open();
    run(1);
    EXPECT_TRUE(shop.shopPage->activeInHierarchy());
    EXPECT_FALSE(shop.videoPage->active());
    // The closing must leave no trace of its fade on the reopened shop.
    EXPECT_EQ(shop.node().alpha, 1);
}

TEST_F(Panels, TheShopPageShowsTheGoldEachTimeItComesUp) {
    // Inactive until its handles are bound, so the controller does not start without them.
    auto& page = canvas.addChild("page").setActive(false).add<ShopController>();
    page.txtGold = widgets::label(page.node(), "", {0, 0});
    page.ScrollviewGO = page.node().addChild("offers");
    for (const int gold : {40, 65}) {
        // Hidden again before the gold changes, so Initialize has to refresh the label on its
        // second showing as well.
        page.node().setActive(false);
        GameManager::currentData.Gold = gold;
        page.Initialize();
        EXPECT_EQ(page.txtGold->text, std::to_string(gold));
    }
}

TEST_F(Panels, TheGiftBoxStoresEachKindOfRewardAtTheClaimAndOnlyOnce) {
    // Each kind is paired with the counter it raises. The last has none, so claiming it must leave
    // the stored player as it was.
    const std::pair<TypeGift, int UserData::*> kinds[] = {{TypeGift::Gold, &UserData::Gold},
                                                          {TypeGift::HintRandom, &UserData::CountHintRandom},
                                                          {TypeGift::HintPick, &UserData::CountHintPick},
                                                          {TypeGift::HintGreat, &UserData::CountHintGreat},
                                                          {TypeGift::SaleHintPick, nullptr}};
    GoldFlyUIControl& gift = buildGiftBox(canvas);
    UserData expected = player;
    for (const auto& [type, field] : kinds) {
        gift.Show(type, 3);
        run(1.6f);
        // Checked without waiting, because the reward has to be stored at the claim and not when
        // the animation ends.
        press("_Claim", 0);
        if (field) expected.*field += 3;
        EXPECT_EQ(storedPlayer(), expected);
        // These late claims must add nothing, neither the plain amount nor the double. `expected`
        // carries over to the next kind, so a stray payment would show up there too.
        gift._Claim();
        gift._ClaimX2();
        run(2);
        EXPECT_EQ(storedPlayer(), expected);
        EXPECT_FALSE(gift.node().active());
    }
}

TEST_F(Panels, AVideoThatEndsAfterAPlainClaimPaysNeitherThisGiftNorTheNext) {
    GoldFlyUIControl& gift = buildGiftBox(canvas);
    gift.Show(TypeGift::Gold, 25);
    run(1.6f);
    // The video is asked for first and then overtaken by the plain claim, which pays the 25.
    gift._ClaimX2();
    gift._Claim();
    step(2);
    gift.Close();
    // The video ends when its gift is already closed. Its reward must not reach the gift shown
    // next, which has to stay unclaimed.
    watchAd();
    gift.Show(TypeGift::Gold, 25);
    run(2);
    EXPECT_EQ(storedPlayer().Gold, player.Gold + 25);
    EXPECT_FALSE(gift.isClick);
}

TEST_F(Panels, CoinFlightsEndWithTheCounterBackInPlaceOnThePlayersGold) {
    Node& header = widgets::layer(canvas, "header");
    const auto [counter, gold] = widgets::counterPill(header, "gold", {300, 800});
    Node& overlay = widgets::layer(canvas, "overlay");
    GoldController& flight = buildCoinFlight(overlay, counter, gold);
    // At rest the counter is back under the header at its old place, and the label shows the
    // player's real gold instead of the numbers passed to the flights.
    const auto expectAtRest = [&, &counter = counter, &gold = gold] {
        EXPECT_EQ(counter.parent(), &header);
        EXPECT_EQ(counter.position(), Vec2(300, 800));
        EXPECT_EQ(gold.text, std::to_string(player.Gold));
    };

    flight.InstanceGoldFly(10, 5, {0, 0});
    // Stands for the new total arriving early: after 1.5 seconds the flight must still show the 10
    // it was started with.
    gold.text = "15";
    run(1.5f);
    EXPECT_EQ(gold.text, "10") << "the new total shows before its coins have landed";
    // Starts before the first flight has finished. At 3.3 seconds in all, the label must still be
    // the second flight's 15.
    flight.InstanceGoldFly(15, 5, {0, 0});
    run(1.8f);
    EXPECT_EQ(gold.text, "15") << "the first flight's end has cut the second short";
    run(2);
    expectAtRest();

    flight.InstanceGoldFly(10, 5, {0, 0});
    run(1);
    // Hiding the overlay ends the flight at once. A scale of 0 cannot be undone by division, so
    // the counter's place must come back exactly without being worked out through the overlay.
    overlay.setScale(0).setActive(false);
    expectAtRest();
}

} // namespace
} // namespace spellbough
