#pragma once

#include "engine/platform/Web.h"

#include <functional>
#include <utility>
#include <vector>

namespace spellbough {

/// A network that answers at the next poll with whatever `answer` gives. By default nothing can be reached.
class FakeWebClient final : public WebClient {
public:
    std::shared_ptr<WebRequest> get(std::string url) override {
        auto request = std::make_shared<WebRequest>();
        requested.push_back(url);
        pending.emplace_back(std::move(url), request);
        return request;
    }

    void poll() override {
        for (const auto& [url, weak] : std::exchange(pending, {})) {
            const auto request = weak.lock();
            if (!request) continue;
            *request = answer ? answer(url) : WebRequest{.networkError = true, .error = "No network"};
            request->done = true;
        }
    }

    std::function<WebRequest(const std::string& url)> answer;
    std::vector<std::string> requested;

private:
    std::vector<std::pair<std::string, std::weak_ptr<WebRequest>>> pending;
};

} // namespace spellbough
