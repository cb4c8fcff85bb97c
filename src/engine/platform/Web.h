#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace spellbough {

/// One HTTP GET. Its fields change only inside WebClient::poll. Dropping the last pointer to it cancels it.
struct WebRequest {
    bool done = false;
    bool networkError = false; ///< No whole answer came: unreachable, untrusted, too slow or too large.
    bool httpError = false;    ///< The status is 400 or above.
    long status = 0;
    std::string text;
    std::string error; ///< Never quotes the address, which may hold an access key.
};

/// Fetches web addresses without ever blocking a frame.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::shared_ptr<WebRequest> get(std::string url) = 0;
    /// Completes the requests whose answers have come. Called once a frame.
    virtual void poll() = 0;
};

struct WebLimits {
    std::chrono::milliseconds timeout{10'000};
    size_t maxBytes = 1 << 20;
    /// PEM certificates to trust in place of the system's authorities; none when empty.
    std::string trustedCertificates;
};

/// The real network, through libcurl with certificate checks on. Transfers run on a thread that starts with the first
/// request, because setting up a secure connection takes longer than a frame.
class CurlWebClient final : public WebClient {
public:
    explicit CurlWebClient(WebLimits limits = {});
    ~CurlWebClient() override;

    std::shared_ptr<WebRequest> get(std::string url) override;
    void poll() override;

private:
    class Worker;
    WebLimits limits;
    std::unique_ptr<Worker> worker;
};

/// An http or https address without blanks or control characters.
bool isWebAddress(std::string_view url);

/// Shows a web address in the player's browser. Anything else is refused and logged.
bool openLink(const std::string& url);

} // namespace spellbough
