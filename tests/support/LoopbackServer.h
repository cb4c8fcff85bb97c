#pragma once

#include <fmt/format.h>
#include <httplib.h>
#include <thread>
#include <type_traits>
#include <utility>

namespace spellbough {

/// A web server of httplib's kind `Server` on a free port of this machine. Give it its routes, then call `open`.
template <class Server>
class BasicLoopbackServer : public Server {
public:
    template <class... Arguments>
    explicit BasicLoopbackServer(Arguments&&... arguments)
        : Server(std::forward<Arguments>(arguments)...),
          address_(fmt::format("{}://127.0.0.1:{}", std::is_same_v<Server, httplib::Server> ? "http" : "https",
                               this->bind_to_any_port("127.0.0.1"))) {}
    ~BasicLoopbackServer() override {
        this->stop();
        if (thread_.joinable()) thread_.join();
    }

    const std::string& address() const { return address_; }
    void open() {
        thread_ = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running()) std::this_thread::yield();
    }

private:
    std::string address_;
    std::thread thread_;
};

using LoopbackServer = BasicLoopbackServer<httplib::Server>;

} // namespace spellbough
