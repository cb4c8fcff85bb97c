#pragma once

#include "support/LoopbackServer.h"
#include "support/SelfSignedCertificate.h"

namespace spellbough {

/// An HTTPS server on a free port of this machine, with a certificate of its own that a client must be told to trust.
/// Give it its routes, then call `open`.
class SecureLoopbackServer : private SelfSignedCertificate, public BasicLoopbackServer<httplib::SSLServer> {
public:
    SecureLoopbackServer() : BasicLoopbackServer(certificate(), key()) {}

    using SelfSignedCertificate::pem;
};

} // namespace spellbough
