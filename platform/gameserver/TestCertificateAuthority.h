// TestCertificateAuthority: a throw-away certificate authority made at run time for loopback
// TLS servers of tests and the desktop host. It makes a fresh P-256 root and issues server
// certificates for the names asked; the root's PEM can be written to a file for a client's CA
// setting. Nothing here is meant for production trust: keys live in memory and in the files
// the caller asks for. Not thread-safe; make it before the server starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

class TestCertificateAuthority {
public:
    // A server certificate with its key, both PEM.
    struct Issued {
        std::string certificatePem;
        std::string keyPem;
    };

    // Makes the root ("Tovra Test Root CA", valid from a day ago for ten years). Check ok().
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    bool ok() const;
    const std::string& rootPem() const;
    // Writes the root's PEM to `path`; false when the file could not be written.
    bool writeRoot(const std::string& path) const;

    // A server certificate signed by the root whose subject alternative names are the given
    // DNS names and IP addresses ("127.0.0.1"). Empty PEMs on failure.
    Issued issue(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ipAddresses) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::testing
