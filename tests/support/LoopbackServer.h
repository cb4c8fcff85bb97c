#pragma once

#include <httplib.h>
#include <thread>

namespace spellbough {

/// A web server on a free port of this machine. Give it its routes, then call `open`.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() : address_("http://127.0.0.1:" + std::to_string(bind_to_any_port("127.0.0.1"))) {}
    ~LoopbackServer() override {
        stop();
        if (thread_.joinable()) thread_.join();
    }

    const std::string& address() const { return address_; }
    void open() {
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

private:
    std::string address_;
    std::thread thread_;
};

} // namespace spellbough
