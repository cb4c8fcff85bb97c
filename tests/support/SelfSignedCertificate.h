#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>

namespace spellbough {

/// A key and a certificate made for 127.0.0.1 on the spot, valid for a day, trusted by nobody who is not told.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;
    ~SelfSignedCertificate();

    X509* certificate() const { return certificate_; }
    EVP_PKEY* key() const { return key_; }
    /// The certificate in PEM, for a client to trust.
    const std::string& pem() const { return pem_; }

private:
    EVP_PKEY* key_;
    X509* certificate_;
    std::string pem_;
};

} // namespace spellbough
