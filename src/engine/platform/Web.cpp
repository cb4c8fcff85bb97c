/*
 * Downloads web addresses with libcurl on a worker thread, hands the answers to the frame loop,
 * and checks and opens links. CurlWebClient::get builds a Transfer and queues it with the Worker,
 * which moves it from waiting to active and, once it is over or cancelled, to finished.
 * CurlWebClient::poll takes the finished ones and moves each answer into the caller's WebRequest.
 * Transfers cross between the threads only through the two queues under the mutex, so the fields
 * of a WebRequest need no lock.
 */
#include "engine/platform/Web.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <curl/curl.h>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace spellbough {
namespace {

/// A request as the worker sees it. The answer is gathered here and handed over on the frame loop.
struct Transfer {
    Transfer(std::weak_ptr<WebRequest> request, const std::string& url, const WebLimits& limits)
        : request(std::move(request)), maxBytes(limits.maxBytes) {
        constexpr long maxRedirects = 5;
        if (!limits.trustedCertificates.empty()) {
            curl_blob trusted{.data = const_cast<char*>(limits.trustedCertificates.data()),
                              .len = limits.trustedCertificates.size(),
                              .flags = CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &trusted);
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected to plain http; one that starts on
        // http may go to either.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Spellbough");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { curl_easy_cleanup(easy); }

    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // finish reports as too large. With a limit of 1000 and 900 bytes gathered, a piece of 100
        // still fits and one of 101 ends the transfer.
        if (transfer.answer.text.size() + count > transfer.maxBytes) return 0;
        transfer.answer.text.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        constexpr long firstErrorStatus = 400;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
        answer.done = true;
        answer.networkError = result != CURLE_OK;
        answer.httpError = !answer.networkError && answer.status >= firstErrorStatus;
        if (answer.httpError) answer.error = fmt::format("HTTP status {}", answer.status);
        if (!answer.networkError) return;
        // A network error never comes with half an answer, while an HTTP error keeps the text that
        // the server sent.
        answer.text.clear();
        answer.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    }

    std::weak_ptr<WebRequest> request;
    size_t maxBytes;
    CURL* easy = curl_easy_init();
    WebRequest answer;
};

using Transfers = std::vector<std::unique_ptr<Transfer>>;

} // namespace

class CurlWebClient::Worker {
public:
    Worker() : multi(curl_multi_init()), thread([this] { run(); }) {}
    ~Worker() {
        // The flag is set before the wakeup, so that a sleeping run sees it at once and the join
        // does not wait out the idle time. The thread uses the multi handle until it ends, so the
        // cleanup has to follow the join.
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        curl_multi_cleanup(multi);
    }

    void start(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(transfer));
        curl_multi_wakeup(multi);
    }

    Transfers takeFinished() {
        const std::lock_guard lock(mutex);
        return std::exchange(finished, {});
    }

private:
    void run() {
        constexpr int cancelCheckMs = 100, idleMs = 60'000;
        while (!stopping) {
            admit();
            int running = 0;
            curl_multi_perform(multi, &running);
            retire();
            // Nothing wakes the thread when a caller drops its request, so while transfers are
            // active it looks every 100 ms. A wakeup sent just before the sleep is not lost: it
            // ends the sleep at once.
            curl_multi_poll(multi, nullptr, 0, active.empty() ? idleMs : cancelCheckMs, nullptr);
        }
        for (const auto& transfer : active) curl_multi_remove_handle(multi, transfer->easy);
        active.clear();
    }

    void admit() {
        const std::lock_guard lock(mutex);
        for (auto& transfer : std::exchange(waiting, {})) {
            curl_multi_add_handle(multi, transfer->easy);
            active.push_back(std::move(transfer));
        }
    }

    void retire() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left))
            for (const auto& transfer : active)
                if (transfer->easy == message->easy_handle) transfer->finish(message->data.result);
        // Handles are removed only after all messages are read, because a libcurl message does not
        // survive the removal of its handle. A cancelled transfer goes through finished too, where
        // poll finds its request gone and drops it.
        for (auto& transfer : active) {
            if (!transfer->answer.done && !transfer->request.expired()) continue;
            curl_multi_remove_handle(multi, transfer->easy);
            const std::lock_guard lock(mutex);
            finished.push_back(std::move(transfer));
        }
        std::erase(active, nullptr);
    }

    CURLM* multi;
    std::mutex mutex;
    Transfers waiting, finished; ///< Guarded by the mutex.
    Transfers active;            ///< The worker thread's own.
    std::atomic<bool> stopping = false;
    // Declared last, because run starts at once and uses the members above.
    std::thread thread;
};

CurlWebClient::CurlWebClient(WebLimits limits) : limits(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlWebClient::~CurlWebClient() {
    // The worker's handles have to go before libcurl's global state does.
    worker.reset();
    curl_global_cleanup();
}

std::shared_ptr<WebRequest> CurlWebClient::get(std::string url) {
    if (!worker) worker = std::make_unique<Worker>();
    auto request = std::make_shared<WebRequest>();
    worker->start(std::make_unique<Transfer>(request, url, limits));
    return request;
}

void CurlWebClient::poll() {
    if (!worker) return;
    for (const auto& transfer : worker->takeFinished())
        if (const auto request = transfer->request.lock()) *request = std::move(transfer->answer);
}

bool isWebAddress(std::string_view url) {
    // Tested as unsigned, since the bytes of UTF-8 letters would be negative where char is signed
    // and would count as control characters.
    const bool plain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return plain && (url.starts_with("http://") || url.starts_with("https://")) && !url.ends_with("://");
}

bool openLink(const std::string& url) {
    if (!isWebAddress(url)) {
        log::warn("Refused to open a link that is not an http or https address");
        return false;
    }
    // SDL hands the address to the browser as a single argument, with no shell in between.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log::warn("Could not open {}: {}", url, SDL_GetError());
    return false;
}

} // namespace spellbough
