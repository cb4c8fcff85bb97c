/*
 * Builds a self-signed certificate in memory with OpenSSL: a new P-256 key, the certificate's
 * fields and extensions, the signature, then the PEM text. The signature covers everything set
 * before it, so any further field must be added ahead of that step. A failed check throws and
 * names the step.
 */
#include "support/SelfSignedCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace spellbough {
namespace {

constexpr const char* host = "127.0.0.1";
constexpr long aDay = 24 * 60 * 60;

void require(bool holds, const char* step) {
    if (!holds) throw std::runtime_error(std::string("cannot make a test certificate: ") + step);
}

void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_nconf_nid(nullptr, &context, nid, value);
    require(extension && X509_add_ext(certificate, extension, -1) == 1, value);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

} // namespace

SelfSignedCertificate::SelfSignedCertificate() : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
    require(key_ && certificate_, "no key");
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(certificate_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
    // Starting a day back keeps the certificate valid for a clock that runs somewhat behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate_), -aDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), aDay);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(certificate_, name);
    addExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate_, NID_subject_alt_name, (std::string("IP:") + host).c_str());
    require(X509_sign(certificate_, key_, EVP_sha256()) > 0, "not signed");

    BIO* out = BIO_new(BIO_s_mem());
    require(out && PEM_write_bio_X509(out, certificate_) == 1, "no PEM");
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out, &bytes);
    // `bytes` points into the BIO's own buffer, so the text must be copied before the BIO is
    // freed.
    pem_.assign(bytes, static_cast<std::size_t>(size));
    BIO_free(out);
}

SelfSignedCertificate::~SelfSignedCertificate() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

} // namespace spellbough
