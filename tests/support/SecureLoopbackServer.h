#pragma once

#include "support/SelfSignedCertificate.h"

#include <httplib.h>
#include <thread>

namespace spellbough {

/// An HTTPS server on a free port of this machine, with a certificate of its own that a client must be told to trust.
/// Give it its routes, then call `open`.
class SecureLoopbackServer : private SelfSignedCertificate, public httplib::SSLServer {
public:
    SecureLoopbackServer()
        : SSLServer(certificate(), key()),
          address_("https://127.0.0.1:" + std::to_string(bind_to_any_port("127.0.0.1"))) {}
    ~SecureLoopbackServer() override {
        stop();
        if (thread_.joinable()) thread_.join();
    }

    const std::string& address() const { return address_; }
    using SelfSignedCertificate::pem;
    void open() {
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

private:
    std::string address_;
    std::thread thread_;
};

} // namespace spellbough
