/*
 * Runs a curl-based web client against a loopback server whose routes answer, redirect, overflow
 * the size limit or never answer. The fixture registers the routes before it opens the server, and
 * a helper polls the client until a request is done. One test sorts the outcomes into text, HTTP
 * error and network error, another covers silence, and the last checks the address filter without
 * a server.
 */
#include "engine/platform/Web.h"
#include "support/LoopbackServer.h"

#include <future>
#include <gmock/gmock.h>
#include <thread>

namespace spellbough {
namespace {

using namespace std::chrono_literals;

class WebTest : public testing::Test {
protected:
    WebTest() {
        server.Get("/hello", [](const auto&, auto& answer) { answer.set_content("hello", "text/plain"); });
        server.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/hello"); });
        server.Get("/local", [](const auto&, auto& answer) { answer.set_redirect("file:///etc/passwd"); });
        server.Get("/huge",
                   [](const auto&, auto& answer) { answer.set_content(std::string(5000, 'x'), "text/plain"); });
        // Blocks the server's handler until the fixture is destroyed, so the client sees a
        // connection that stays silent.
        server.Get("/held", [this](const auto&, auto&) { released.wait(); });
        server.open();
    }
    // Runs before the members are destroyed, so the held handlers can return before the server
    // goes.
    ~WebTest() override { release.set_value(); }

    static WebRequest fetch(WebClient& client, std::string url) {
        const auto request = client.get(std::move(url));
        // Requests only move on while the client is polled. The loop has no limit of its own and
        // relies on the client to finish each request.
        for (; !request->done; client.poll()) std::this_thread::sleep_for(1ms);
        return *request;
    }

    // Declared before the server, and so destroyed after it, because the held handlers wait on the
    // shared future.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    LoopbackServer server;
    const std::string base = server.address();
};

TEST_F(WebTest, TellsAnswersFromHttpAndNetworkErrors) {
    struct Case {
        std::string url, text;
        bool httpError, networkError;
    };
    const Case cases[] = {
        {base + "/hello", "hello", false, false}, {base + "/moved", "hello", false, false},
        {base + "/absent", "", true, false},      {base + "/huge", "", false, true},
        {base + "/local", "", false, true},       {"file:///etc/passwd", "", false, true},
        {"http://127.0.0.1:1/", "", false, true}, {"not an address", "", false, true},
    };
    // The 5000 bytes of /huge exceed this limit, which has to give a network error and no partial
    // text.
    CurlWebClient client({.maxBytes = 1000});
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.url);
        // Each address carries a key in its query, so every failing case also shows that the error
        // text doesn't repeat it.
        const WebRequest answer = fetch(client, expected.url + "?api_key=SECRET");
        EXPECT_EQ(answer.text, expected.text);
        EXPECT_EQ(answer.httpError, expected.httpError);
        EXPECT_EQ(answer.networkError, expected.networkError);
        EXPECT_THAT(answer.error, Not(testing::HasSubstr("SECRET")));
    }
}

TEST_F(WebTest, ASilentServerTimesOutAndHoldsUpNothingElse) {
    CurlWebClient impatient({.timeout = 50ms});
    EXPECT_TRUE(fetch(impatient, base + "/held").networkError);

    CurlWebClient client;
    client.get(base + "/held");
    // Two unanswered requests are pending when /hello is asked for, the first with its handle
    // dropped. The kept one must still be open afterwards, which shows that /hello didn't wait for
    // it.
    const auto kept = client.get(base + "/held");
    EXPECT_EQ(fetch(client, base + "/hello").text, "hello");
    EXPECT_FALSE(kept->done);
}

TEST(Links, OnlyPlainWebAddressesPass) {
    for (const char* good : {"https://example.org/a?b=c&d=%20", "http://example.org"}) EXPECT_TRUE(isWebAddress(good));
    for (const char* bad :
         {"", "https://", "file:///etc/passwd", "--help", "javascript:1", "https://a b", "http://a\n"})
        EXPECT_FALSE(isWebAddress(bad)) << bad;
}

} // namespace
} // namespace spellbough
