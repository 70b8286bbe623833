/*
 * Builds X.509 certificates in memory with OpenSSL: the constructor makes a self-signed root, and
 * issue() makes server certificates signed with that root's key. Both take the same steps in the
 * same order: new key, new certificate, issuer name, extensions, signature, PEM text. A failed
 * step that is checked ends the work early instead of throwing. After a failed constructor ok() is
 * false, writeRoot() returns false and issue() returns empty strings.
 */
#include "platform/gameserver/TestCertificateAuthority.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace platform::testing {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

Key newKey() { return Key(EVP_EC_gen("P-256")); }

// Parses `value` in OpenSSL's configuration syntax and appends the result to `cert`. Key
// identifiers are worked out from the two certificates in the context, so the public key must be
// set first, and "keyid" needs an issuer that already carries its subject key identifier.
bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // Position -1 appends. X509_add_ext stores a copy, so `ext` is freed here whether or not it
    // was added.
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

// A certificate for `key` named `commonName`, valid from a day ago for ten years, with a random
// serial; signed later by the caller.
Cert newCertificate(EVP_PKEY* key, const std::string& commonName) {
    Cert cert(X509_new());
    if (!cert) return nullptr;
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the encoded serial within 16 bytes: a first byte of 0xff becomes
    // 0x7f, where DER would otherwise put a zero byte in front to keep the number positive.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -86400L);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 86400);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tovra Tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    return cert;
}

std::string certPem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    std::string out;
    if (PEM_write_bio_X509(bio, cert) == 1) {
        char* data = nullptr;
        // `data` points into the BIO's own buffer, so the text must be copied out before BIO_free.
        const long n = BIO_get_mem_data(bio, &data);
        out.assign(data, static_cast<size_t>(n));
    }
    BIO_free(bio);
    return out;
}

std::string keyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    std::string out;
    // No cipher and no passphrase are given, so the key is written unencrypted.
    if (PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        out.assign(data, static_cast<size_t>(n));
    }
    BIO_free(bio);
    return out;
}

}  // namespace

struct TestCertificateAuthority::Impl {
    Key key;
    Cert cert;
    std::string pem;
};

TestCertificateAuthority::TestCertificateAuthority() : impl_(std::make_unique<Impl>()) {
    impl_->key = newKey();
    if (!impl_->key) return;
    Cert cert = newCertificate(impl_->key.get(), "Tovra Test Root CA");
    if (!cert) return;
    // Issuer equal to subject marks the root as self-issued; the extensions below likewise take
    // the certificate as its own issuer.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    const bool extended = addExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
                          addExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign") &&
                          addExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
    // Signing comes after every other change, because the signature covers names, dates and
    // extensions. X509_sign returns the signature's size, 0 on failure.
    if (!extended || X509_sign(cert.get(), impl_->key.get(), EVP_sha256()) == 0) return;
    impl_->pem = certPem(cert.get());
    impl_->cert = std::move(cert);
}

// Defaulted here, where Impl is complete, as unique_ptr needs to delete it.
TestCertificateAuthority::~TestCertificateAuthority() = default;

bool TestCertificateAuthority::ok() const { return impl_->cert != nullptr && !impl_->pem.empty(); }

const std::string& TestCertificateAuthority::rootPem() const { return impl_->pem; }

bool TestCertificateAuthority::writeRoot(const std::string& path) const {
    if (!ok()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(impl_->pem.data(), 1, impl_->pem.size(), f) == impl_->pem.size();
    // fclose stands first so that the file is closed even after a short write; it also reports a
    // failed flush.
    return std::fclose(f) == 0 && written;
}

TestCertificateAuthority::Issued TestCertificateAuthority::issue(const std::vector<std::string>& dnsNames,
                                                                 const std::vector<std::string>& ipAddresses) const {
    Issued issued;
    if (!ok()) return issued;
    Key key = newKey();
    if (!key) return issued;
    const std::string commonName = !dnsNames.empty() ? dnsNames.front()
                                   : !ipAddresses.empty() ? ipAddresses.front()
                                                          : std::string("server");
    Cert cert = newCertificate(key.get(), commonName);
    if (!cert) return issued;
    X509_set_issuer_name(cert.get(), X509_get_subject_name(impl_->cert.get()));
    std::string names;
    for (const auto& d : dnsNames) names += (names.empty() ? "" : ",") + std::string("DNS:") + d;
    for (const auto& ip : ipAddresses) names += (names.empty() ? "" : ",") + std::string("IP:") + ip;
    bool extended = addExtension(cert.get(), impl_->cert.get(), NID_basic_constraints, "critical,CA:FALSE") &&
                    addExtension(cert.get(), impl_->cert.get(), NID_key_usage, "critical,digitalSignature") &&
                    addExtension(cert.get(), impl_->cert.get(), NID_ext_key_usage, "serverAuth") &&
                    addExtension(cert.get(), impl_->cert.get(), NID_authority_key_identifier, "keyid:always");
    // With both lists empty the extension is left out, and the certificate has only its common
    // name, "server".
    if (extended && !names.empty()) extended = addExtension(cert.get(), impl_->cert.get(), NID_subject_alt_name, names.c_str());
    if (!extended || X509_sign(cert.get(), impl_->key.get(), EVP_sha256()) == 0) return issued;
    issued.certificatePem = certPem(cert.get());
    issued.keyPem = keyPem(key.get());
    return issued;
}

}  // namespace platform::testing
