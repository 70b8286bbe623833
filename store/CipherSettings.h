// CipherSettings: the deployment secret of the stored-text cipher, an AES-128 key and an
// initialisation vector of 16 bytes each. They are never compiled into the program and never
// logged: the host configures them at start-up, either directly or from a small config file
//
//     key=<32 hexadecimal digits>
//     iv=<32 hexadecimal digits>
//
// named by the environment variable TOVRA_CIPHER_CONFIG (read once, on first use, when nothing
// was configured). Every build that must read stored data keeps the values it was written with.
// Until a key is configured, enciphering yields nothing and the stores refuse to write.
#pragma once

#include <cstdint>
#include <string>

namespace tovra {

class CipherSettings {
public:
    static constexpr size_t kKeySize = 16;
    static constexpr const char* kConfigVariable = "TOVRA_CIPHER_CONFIG";

    // Raw bytes; false (and nothing changes) unless both are exactly 16 bytes.
    static bool configure(const std::string& key, const std::string& iv);
    // Reads the config file described above; false when it is missing or malformed.
    static bool loadFromFile(const std::string& path);
    static bool isConfigured();
    // Forgets the configured values (tests that check the unconfigured behaviour).
    static void clear();

    // Copies the key and vector out; false when none is configured. `generation`, when given,
    // receives the number of the configuration copied: it changes with every configure() and
    // clear(), so a holder of a keyed cipher context knows when to key it again.
    static bool copy(uint8_t key[kKeySize], uint8_t iv[kKeySize], uint64_t* generation = nullptr);
    // The number of the configuration now in force (see copy()).
    static uint64_t generation();
};

}  // namespace tovra
