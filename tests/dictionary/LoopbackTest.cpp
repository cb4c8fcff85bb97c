/*
 * Runs the daily dictionary panel through a real HTTPS exchange with a server on this machine,
 * once with its certificate trusted and once without. ShowDic starts the fetch, runUntil steps the
 * game while the network works, and the tests then read the panel, the log and the requests that
 * the server noted. The server's handler runs on another thread, so the list of requests is shared
 * under a mutex.
 */
#include "core/GameManager.h"
#include "core/LongLived.h"
#include "engine/ui/Canvas.h"
#include "scenes/dictionary/DictionaryPanels.h"
#include "services/StandInServices.h"
#include "support/LogCapture.h"
#include "support/SecureLoopbackServer.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace spellbough {
namespace {

/// The daily panel over the real web client, and a secure server that has nothing in the preferred dictionary.
class DictionaryOverHttps : public testing::Test {
protected:
    explicit DictionaryOverHttps(bool isTrusted = true) : isTrusted(isTrusted) {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& answer) {
            const std::lock_guard lock(mutex);
            asked.push_back(request.method + ' ' + request.target);
            const bool all = request.get_param_value("sourceDictionaries") == "all";
            answer.status = all ? 200 : 404;
            // The 404 body repeats the request's path and query, which hold the key, so a client
            // that logged the body would fail the check for SECRET.
            answer.set_content(all ? R"([{"partOfSpeech": "noun", "text": "A <b>pet</b>."}])" : request.target,
                               "application/json");
        });
        server.open();
        addLongLivedObjects(world.root(), standIns.services());
        // The ampersand shows whether the key is escaped: it must arrive as %26 and not begin a
        // new parameter.
        GameManager::instance->KeyGetDic = "SECRET&1";
    }

    // Called while standIns is being initialised, so the server's address must be known before the
    // constructor's body opens it.
    Settings settings() const {
        Settings chosen = Settings::shipped();
        chosen.dictionaryAddress = server.address() + "/base";
        return chosen;
    }

    /// Runs the game until `isDone` holds, or for a good while.
    void runUntil(const std::function<bool()>& isDone) {
        // At most 30,000 steps of 1/60 s, which is 500 s of game time and, with the sleeps, at
        // least 30 s of real time. Without the sleep, game time would run far ahead of the
        // network.
        for (int frame = 0; frame < 30'000 && !isDone(); ++frame) {
            world.step(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The order of these members matters. The initialiser of web reads isTrusted and server, and
    // standIns and world use members declared above them. Destruction runs backwards, so the world
    // goes first, and the server goes before the list and the mutex that its handler uses.
    bool isTrusted;
    std::mutex mutex;
    std::vector<std::string> asked;
    SecureLoopbackServer server;
    LogCapture log;
    TempFolder folder;
    TestPlatform platform;
    CurlWebClient web{{.trustedCertificates = isTrusted ? server.pem() : ""}};
    StandInServices standIns{settings(), folder.path(), platform.clock, web};
    Engine world{{platform.clock, platform.random, platform.store, web, platform.audio}};
};

/// The same server, to a client that goes by the system's authorities alone.
class UntrustedDictionaryServer : public DictionaryOverHttps {
protected:
    UntrustedDictionaryServer() : DictionaryOverHttps(false) {}
};

TEST_F(DictionaryOverHttps, AsksBothPassesWithTheWordEscapedAndKeepsTheKeyOutOfTheLog) {
    DictionaryDaily& daily = buildDailyDictionary(Canvas::addTo(world.root(), "canvas"));
    // The word is trimmed, put in lower case and escaped before it joins the path. The dots become
    // %2E too, since a plain /../ could be folded away as a path step, and the accented letter
    // leaves as its two UTF-8 bytes, %C3%A9.
    daily.ShowDic(" Cat/../Caf\u00e9?a=1&b #");
    runUntil([&] { return daily.goSourceDic->active(); });
    EXPECT_EQ(daily.txtContent->text, "1. (noun) A pet.\n");

    const auto request = [](const std::string& sources) {
        return "GET /base/v4/word.json/cat%2F%2E%2E%2Fcaf%C3%A9%3Fa%3D1%26b%20%23/definitions?limit=200"
               "&includeRelated=false&sourceDictionaries=" +
               sources + "&useCanonical=false&includeTags=false&api_key=SECRET%261";
    };
    const std::lock_guard lock(mutex);
    // The order counts: the preferred source is asked first, and its 404 leads to the pass over
    // all sources.
    EXPECT_THAT(asked, testing::ElementsAre(request("wiktionary"), request("all")));
    EXPECT_TRUE(log.contains("HTTP status 404"));
    EXPECT_FALSE(log.contains("SECRET"));
}

TEST_F(UntrustedDictionaryServer, IsRefusedAndNothingIsStored) {
    DictionaryDaily& daily = buildDailyDictionary(Canvas::addTo(world.root(), "canvas"));
    daily.ShowDic("cat");
    // Counts the failed passes by their log entries; each search resumes one character past the
    // last match.
    const auto failures = [&] {
        const std::string text = log.text();
        std::ptrdiff_t count = 0;
        for (auto at = text.find("gave no answer"); at != std::string::npos; at = text.find("gave no answer", at + 1))
            ++count;
        return count;
    };
    // The failure text can also come from the panel's own time limit, so the wait is for both
    // passes to have failed as well.
    runUntil([&] { return failures() == 2 && daily.txtContent->text == DictionaryPanel::failureText; });
    EXPECT_EQ(daily.txtContent->text, DictionaryPanel::failureText);
    EXPECT_FALSE(platform.store.has("Dictionary-cat") || platform.store.has("Source-cat"));
    const std::lock_guard lock(mutex);
    // The handshake fails before a request is sent, so neither the word nor the key reaches the
    // server.
    EXPECT_THAT(asked, testing::IsEmpty());
    EXPECT_FALSE(log.contains("SECRET"));
}

} // namespace
} // namespace spellbough
