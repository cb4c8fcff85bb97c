/*
 * Fetches configuration values from a web address and keeps them apart from the active ones until
 * activateFetched() copies them over. fetch() starts a request, update() notices its answer, and
 * accept() or fail() records the outcome and calls the stored callback.
 */
#include "services/WebRemoteConfig.h"

#include "engine/platform/Json.h"

namespace spellbough {

WebRemoteConfig::WebRemoteConfig(WebClient& web, std::string address) : web(web), address(std::move(address)) {}

void WebRemoteConfig::fetch(std::chrono::seconds, ServiceTask::Callback done) {
    // Only one fetch is open at a time: a new one takes the callback's place and the earlier
    // caller hears that it was canceled.
    if (const auto earlier = std::exchange(onDone, std::move(done))) earlier({ServiceTask::State::Canceled});
    if (address.empty()) return fail("No address is configured");
    info = {FetchInfo::Status::Pending};
    request = web.get(address);
}

void WebRemoteConfig::update() {
    // The member is emptied first, so a callback that fetches again keeps its new request.
    if (request && request->done) accept(*std::exchange(request, nullptr));
}

void WebRemoteConfig::accept(const WebRequest& answer) {
    if (answer.networkError || answer.httpError) return fail(answer.error);
    // The sorted kind of object, because the ordered kind copies its members, to any depth, as it grows.
    const auto object = nlohmann::json::parse(answer.text, nullptr, false);
    // Malformed text ends here too, because the parser then returns a discarded value instead of
    // throwing.
    if (!object.is_object()) return fail("The answer is not a JSON object");
    fetched.clear();
    // Nested objects and arrays are skipped. A string is stored without quotes, and other values
    // as their JSON text, so 5 becomes "5".
    for (const auto& [key, value] : object.items())
        if (value.is_primitive()) fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    info = {FetchInfo::Status::Success};
    std::exchange(onDone, nullptr)({});
}

void WebRemoteConfig::fail(std::string why) {
    info = {FetchInfo::Status::Failure, FetchInfo::Reason::Error};
    std::exchange(onDone, nullptr)({ServiceTask::State::Faulted, {{.text = std::move(why)}}});
}

RemoteConfig::Values WebRemoteConfig::values() const {
    Values all = active;
    // Inserting never overwrites a key, so an active value wins over its default.
    all.insert(defaults.begin(), defaults.end());
    return all;
}

} // namespace spellbough
