/*
 * Drives the level's dictionary, which has a page for each found word, and the daily one, which
 * shows a single word, through opening, fetching, caching, paging and closing. The helper serve
 * sets what the web client answers, open fills the list of found words and initialises the level's
 * panel, and the tests step game time with run and then read the nodes. Both panels keep
 * definitions in the same store, under Dictionary- and Source- followed by the word. Until serve
 * is called requests fail, which is how the time limit is reached.
 */
#include "dictionary/DragDictionary.h"
#include "scenes/dictionary/DictionaryPanels.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

using testing::HasSubstr;

Settings withService() {
    Settings settings = Settings::shipped();
    // The .invalid domain is reserved and never resolves, so a request that slipped through to a
    // real network would reach nobody.
    settings.dictionaryAddress = "https://dictionary.invalid";
    return settings;
}

/// Both panels over a service that cannot be reached until a test says otherwise.
class DictionaryPanels : public CoreTest {
protected:
    DictionaryPanels() : CoreTest(withService()) {
        GameManager::instance->KeyGetDic = "key";
        // The panel gets its words through this function, so found must be set before Initialize,
        // as open does.
        level.foundWords = [this] { return found; };
    }

    void serve(const std::string& text) {
        // The text is captured by copy, since the answer is given after serve has returned. It
        // goes into the JSON unescaped, so it must hold no quote or backslash.
        platform.web.answer = [text](const std::string&) {
            return WebRequest{.status = 200, .text = R"([{"sourceDictionary": "ours", "text": ")" + text + "\"}]"};
        };
    }
    void open(std::vector<std::string> words) {
        found = std::move(words);
        level.Initialize();
        run(0.4f);
    }
    void close() {
        level.Close();
        run(0.4f);
    }
    ItemDictionary& page(int index) { return *level.parentItemConten->child(index).get<ItemDictionary>(); }
    int shownPage() { return level.node().findFirst<ScrollSnapScroll>()->CurrentIndex(); }

    std::vector<std::string> found;
    DictionaryController& level = buildLevelDictionary(canvas, {});
    DictionaryDaily& daily = buildDailyDictionary(canvas);
};

TEST_F(DictionaryPanels, AWordIsFetchedOnceAndCachedAsItIsWritten) {
    serve("a pet");
    open({"CAT"});
    // A single word makes a single page, so the paging controls stay hidden; with two words they
    // appear.
    EXPECT_FALSE(level.btnNext->active() || level.btnBack->active() || level.GridPageGo->active());
    EXPECT_EQ(StStorageLocal::GetString("Dictionary-CAT"), "1. () a pet\n");
    EXPECT_EQ(StStorageLocal::GetString("Source-CAT"), "ours");
    close();

    serve("a deed");
    platform.web.requested.clear();
    // Written straight to the store, so it lacks the enciphered form that StStorageLocal expects.
    // It must count as no cache at all, and the word is fetched again.
    platform.store.setString("Dictionary-act", "not enciphered");
    open({"CAT", "act"});
    // A request for CAT would fail this match, so CAT came from the cache. The match also holds
    // for an empty list; it is the text on page 1 that shows act was fetched.
    EXPECT_THAT(platform.web.requested, testing::Each(HasSubstr("/act/")));
    EXPECT_TRUE(level.btnNext->active() && level.btnBack->active() && level.GridPageGo->active());
    EXPECT_EQ(page(0).txtContent->text, "1. () a pet\n");
    EXPECT_EQ(page(0).txtsourceDictionary->text, "ours");
    EXPECT_EQ(page(1).txtContent->text, "1. () a deed\n");
    EXPECT_FALSE(page(0).loadingMarker().active());
}

TEST_F(DictionaryPanels, APageGivesUpAfterFiveSecondsButTakesALateDefinition) {
    open({"CAT"});
    // With the 0.4 s that open has already run, this makes 4.8 s, just short of the limit of five;
    // the next run reaches 5.2 s.
    run(4.4f);
    EXPECT_TRUE(page(0).loadingMarker().active());
    run(0.4f);
    EXPECT_EQ(page(0).txtContent->text, DictionaryPanel::failureText);
    EXPECT_FALSE(page(0).loadingMarker().active() || page(0).Logo->active() || page(0).txtTitl->node().active());
    // One request for each pass: the preferred source, then all sources.
    EXPECT_EQ(platform.web.requested.size(), 2);
    EXPECT_FALSE(platform.store.has("Dictionary-CAT") || platform.store.has("Source-CAT"));

    serve("a pet");
    // A fetch started by hand after the limit plays the part of a late answer. Its text must
    // replace the failure text and bring back the logo and the title.
    level.start(level.GetDataSever("CAT"));
    step(3);
    EXPECT_EQ(page(0).txtContent->text, "1. () a pet\n");
    EXPECT_TRUE(page(0).Logo->active() && page(0).txtTitl->node().active());
}

TEST_F(DictionaryPanels, ClosingDropsAFetchThatIsUnderWay) {
    serve("a pet");
    daily.ShowDic("cat");
    // The first request is already out by now. Closing must end the fetch before its answer is
    // stored.
    daily._Close();
    run(1);
    EXPECT_FALSE(daily.node().active());
    EXPECT_EQ(platform.web.requested.size(), 1);
    EXPECT_FALSE(platform.store.has("Dictionary-cat"));
}

TEST_F(DictionaryPanels, OpeningWhileClosingReopensCleanly) {
    serve("a word");
    open({"ONE", "TWO", "SIX"});
    // Leaves the panel on the second of three pages, so that old pages or an old position that
    // survived the reopening would show in the counts and the index below.
    click(*level.btnNext);
    daily.ShowDic("ten");
    level.Close();
    daily._Close();
    run(0.1f);
    daily.ShowDic("ten");
    open({"ONE", "TWO"});
    // Long enough for a close that was not cancelled to run to its end and hide, fade or shrink
    // the reopened panels.
    run(1);

    EXPECT_EQ(level.parentItemConten->childCount(), 2);
    EXPECT_EQ(level.parentItemPage->childCount(), 2);
    EXPECT_EQ(shownPage(), 0);
    EXPECT_NEAR(page(0).node().worldPosition().x, 0, 0.01f);
    for (const Node* shown : {&level.node().child(1), &daily.node()}) {
        EXPECT_TRUE(shown->activeInHierarchy());
        EXPECT_EQ(shown->alpha, 1);
        EXPECT_EQ(shown->scale(), Vec2(1));
    }
}

TEST_F(DictionaryPanels, SidewaysDragsTurnThePageAndUpwardOnesScrollIt) {
    // The text comes to 2,100 characters, enough to overflow the page and give it something to
    // scroll.
    std::string longText;
    for (int i = 0; i < 300; ++i) longText += "and on ";
    serve(longText);
    open({"ONE", "TWO"});
    int taps = 0;
    page(0).node().get<DragDictionary>()->onPress.connect([&] { ++taps; });
    const auto dragBy = [&](Vec2 travel) {
        const Vec2 middle = referenceScreen / 2.f;
        drag(middle, middle + travel);
        run(0.4f);
    };

    dragBy({0, 0});
    // A travel of 30 is too far for a press and too short to turn the page, so the count stays at
    // the one from the still touch.
    dragBy({-30, 0});
    EXPECT_EQ(taps, 1);
    dragBy({0, 300});
    EXPECT_EQ(shownPage(), 0);
    // Of the 300 travelled, more than 250 must reach the text; a small loss at the start is
    // allowed.
    EXPECT_GT(page(0).node().findFirst<ScrollView>()->offset(), 250);
    dragBy({-300, 0});
    EXPECT_EQ(shownPage(), 1);
    dragBy({300, 0});
    EXPECT_EQ(shownPage(), 0);

    // The hand-over starts afresh with every touch.
    down({540, 960});
    // From 540 the finger has gone 25 here and 30 at the next move, and the page stays put. At 509
    // it has gone 31, and the page starts to follow. A hand-over left from the earlier drags would
    // move it at once.
    move({515, 960});
    move({510, 960});
    EXPECT_NEAR(page(0).node().worldPosition().x, 0, 0.01f);
    move({509, 960});
    EXPECT_LT(page(0).node().worldPosition().x, -0.02f);
}

TEST_F(DictionaryPanels, TheDailyPanelShowsTheCacheAtOnceAndAsksAgain) {
    StStorageLocal::SetString("Dictionary-hope", "old");
    serve("new");
    daily.ShowDic("hope");
    // Checked before a single frame has run: ShowDic itself fills in the cached text, and the
    // fetched answer replaces it later.
    EXPECT_EQ(daily.txtContent->text, "old");
    EXPECT_EQ(daily.txtTitleincontent->text, "HOPE");
    run(0.5f);
    EXPECT_EQ(daily.txtContent->text, "1. () new\n");
    EXPECT_EQ(daily.txtSourceDic->text, "ours");
}

TEST_F(DictionaryPanels, EveryOpeningOfTheDailyPanelEndsItsWait) {
    for (int opening = 0; opening < 2; ++opening) {
        daily.ShowDic("hope");
        // The wait must still be on at 4.8 s and over at 5.2 s. The second round shows that it
        // starts from zero again after a close.
        run(4.8f);
        EXPECT_TRUE(daily.ParenLoadding->active());
        run(0.4f);
        EXPECT_EQ(daily.txtContent->text, DictionaryPanel::failureText);
        EXPECT_FALSE(daily.ParenLoadding->active() || daily.goSourceDic->active());
        daily._Close();
        run(1);
    }
}

} // namespace
} // namespace spellbough
